#include "game/core/save_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "game/core/core_scriptable.h"
#include "game/core/enums.h"
#include "game/core/saved_time.h"
#include "game/core/scene_settings.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

class Clamper {
 public:
  void Int(const char* name, int& value, int min, int max) {
    const int clamped = std::clamp(value, min, std::max(min, max));
    if (clamped == value) return;
    engine::Log::Error("save: {} {} is outside {}..{}; using {}", name, value, min, max, clamped);
    value = clamped;
    changed_.push_back(name);
  }

  void Progress(const char* name, float& value) {
    if (std::isfinite(value) && value >= 0 && value <= SaveLimits::kMaxCount) return;
    const float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1e9f) : 0.0f;
    engine::Log::Error("save: {} {} is not a count; using {}", name,
                       engine::Culture::Invariant().FormatFloat(value),
                       engine::Culture::Invariant().FormatFloat(clamped));
    value = clamped;
    changed_.push_back(name);
  }

  void Time(const char* name, std::string& stamp) {
    const std::optional<engine::DateTime> read = SavedTime::Read(stamp);
    if (!read || *read <= engine::Clock::UtcNow()) return;
    std::string now = SavedTime::StampNow();
    engine::Log::Error("save: {} {} is in the future; using {}", name, stamp, now);
    stamp = std::move(now);
    changed_.push_back(name);
  }

  std::vector<std::string> Changed() && { return std::move(changed_); }

 private:
  std::vector<std::string> changed_;
};

}  // namespace

SaveLimits SaveLimits::From(const CoreScriptable& core, const SceneSettings& scene) {
  SaveLimits limits;
  limits.ages = std::max(1, static_cast<int>(core.AgeDatas.size()));
  limits.cardsLevels = std::max(1, static_cast<int>(core.CardsLevelDatas.size()));
  for (const AgeData& age : core.AgeDatas)
    limits.unitsPerAge = std::max(limits.unitsPerAge, static_cast<int>(age.unitDatas.size()));
  limits.tutorialSteps = static_cast<int>(scene.tutorialStepsAction.size());
  return limits;
}

std::vector<std::string> SaveLimits::Apply(SaveData& data) const {
  Clamper c;
  c.Int("coinsCount", data.coinsCount, 0, kMaxInt);
  c.Int("crystalsCount", data.crystalsCount, 0, kMaxInt);
  c.Int("lvl", data.lvl, 0, ages - 1);
  c.Int("timeline", data.timeline, 0, kMaxTimeline);
  c.Int("battleNumber", data.battleNumber, 0, kMaxCount);
  c.Int("winsCounter", data.winsCounter, 0, kMaxCount);
  c.Int("winsDungCounter", data.winsDungCounter, 0, kMaxCount);
  c.Int("dungeonBattleNumber", data.dungeonBattleNumber, 0, kMaxCount);
  c.Int("dungeonCompletedNumber", data.dungeonCompletedNumber, 0, kMaxCount);
  c.Int("ageBattleNumber", data.ageBattleNumber, 0, kMaxCount);
  c.Int("locationsCompleted", data.locationsCompleted, 0, ages);
  c.Int("playerAge", data.playerAge, 0, ages - 1);
  c.Int("bonusCardsLevel", data.bonusCardsLevel, 0, cardsLevels - 1);
  c.Int("bonusCardsCount", data.bonusCardsCount, 0, kMaxCount);
  c.Int("upgradeFoodLvl", data.upgradeFoodLvl, 1, kMaxCount);
  c.Int("upgradeHealthLvl", data.upgradeHealthLvl, 1, kMaxCount);
  c.Int("foodLevel", data.foodLevel, 1, kMaxCount);
  c.Int("healthLevel", data.healthLevel, 1, kMaxCount);
  c.Int("activeQuest", data.activeQuest, static_cast<int>(QuestType::None),
        static_cast<int>(QuestType::SpendFood));
  c.Int("questOrder", data.questOrder, 0, kMaxCount);
  c.Int("questCompleted", data.questCompleted, 0, kMaxCount);
  c.Int("specificUnitIndex", data.specificUnitIndex, 0, unitsPerAge - 1);
  c.Int("dailyCompletedQuests", data.dailyCompletedQuests, 0, kMaxCount);
  c.Progress("activeQuestProgress", data.activeQuestProgress);
  c.Time("DailyQuestsCompleteTime", data.DailyQuestsCompleteTime);
  c.Progress("adlessQuestSeconds", data.adlessQuestSeconds);
  c.Int("keysCount", data.keysCount, 0, kMaxCount);
  c.Int("freeCrystalsAdsCount", data.freeCrystalsAdsCount, 0, kMaxCount);
  c.Int("freeCrystalsWatchCount", data.freeCrystalsWatchCount, 0, kMaxCount);
  c.Time("keysReplanishedTime", data.keysReplanishedTime);
  c.Time("freeCrystalsWatchTime", data.freeCrystalsWatchTime);
  c.Int("tutorStepsCompleted", data.tutorStepsCompleted, 0, tutorialSteps);
  c.Time("rateUsTime", data.rateUsTime);
  for (BonusCardInGameData& card : data.BonusCardInGamesDatas) {
    c.Int("BonusCardInGamesDatas/Level", card.Level, 0, kMaxCount);
    c.Int("BonusCardInGamesDatas/CardsCollected", card.CardsCollected, 0, kMaxCount);
  }
  return std::move(c).Changed();
}

}  // namespace game
