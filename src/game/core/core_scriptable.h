#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/age_data.h"
#include "game/core/bonus_card_data.h"
#include "game/core/calculation_info.h"
#include "game/core/cards_level_data.h"
#include "game/core/color.h"
#include "game/core/dungeon_data.h"
#include "game/core/enums.h"
#include "game/core/rarity_data.h"
#include "game/core/timeline_growth.h"
#include "game/core/unit_data.h"
#include "game/core/wave_data.h"

namespace game {

// The configuration asset (assets/config/core.json). Templates are names the scene resolves to
// factories; sprites are asset paths. Loaded once, then read-only apart from UnitData::Bought.
struct CoreScriptable {
  // At least one. Index i is the player's age i and the battle location i.
  std::vector<AgeData> AgeDatas;
  // Indexed by each location's LocationData::enemyAI.waveDataIndex.
  std::vector<WaveData> WavesDatas;
  // The coin price of evolving, over the age number.
  CalculationInfo EvolveCalculationInfo;
  game::TimelineGrowth TimelineGrowth;
  // Its order is the card order everywhere.
  std::vector<BonusCardData> BonusCards;
  // Indexed by the 0-based collection level.
  std::vector<CardsLevelData> CardsLevelDatas;
  std::vector<RarityColor> RarityColors;
  std::vector<DungeonData> DungeonDatas;
  // Indexed by the 0-based dungeon difficulty.
  std::vector<WaveData> ZombieWavesDatas;
  std::vector<UnitData> ZombiUnitsDatas;

  std::string DungeonZombieAI;
  std::string TabRef;
  std::string UnitCardRef;
  std::string BuyUnitCardRef;
  std::string coinRewardRef;
  std::string BloodUIParticle;
  std::string DiePlaceFX;
  std::string BonusCardRef;
  std::string DungeonCardRef;

  std::string BuyCardNotEnoughBGImg;
  std::string BuyCardDefaultBGImg;
  std::string TabSelectedSprite;
  std::string TabDiselectedSprite;
  std::string QuestNotReadySprite;
  std::string QuestCompletedSprite;
  std::string CoinIcon;
  std::string CrystalIcon;

  // Text colour of a price that cannot be paid.
  game::Color NotEnoughColor;

  // The colour of the first entry for rarity; transparent black when there is none.
  game::Color GetRarityColor(game::Rarity rarity) const;
  // The first card whose name matches exactly (case-sensitive), or nullptr. The pointer lives as
  // long as this record and its BonusCards are not resized.
  const BonusCardData* GetBonusCardData(std::string_view name) const;
};

}  // namespace game
