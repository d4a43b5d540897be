/*
 * Carries a dungeon run from the menu to its payout and keeps the key count. Init restores the
 * keys from the save, builds the cards and refills when due. A card's press opens the entry
 * window, which calls EnterDungeon; that fixes the dungeon and difficulty the battle and the
 * rewards then use. CompleteDungeon records, pays, spends a key, saves and reloads the scene. Keys
 * live in the save, while best difficulties live in preferences.
 */
#include "game/progression/dungeons_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_field.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/progression_query.h"
#include "game/core/saturating_math.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/core/templates.h"
#include "game/progression/dungeon_card.h"
#include "game/progression/dungeon_enter_window.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// Crystals added to a dungeon's base reward for each difficulty step, by type.
constexpr int kZombieStep = 2;
constexpr int kBossStep = 5;
constexpr int kMythsStep = 10;

std::vector<DungeonData>::const_iterator FindDungeon(const std::vector<DungeonData>& dungeons,
                                                     DungeonType type) {
  return std::find_if(dungeons.begin(), dungeons.end(),
                      [type](const DungeonData& dungeon) { return dungeon.DungeonType == type; });
}

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

// The preferences go to storage at once, so progress survives a crash before the next save.
void StoreBest(const DungeonData& dungeonData, int best) {
  // A failed write below is only logged; the caller carries on and still pays the reward.
  engine::Preferences::SetInt(dungeonData.Name, best);
  if (const engine::Result<void> saved = engine::Preferences::Save(); !saved)
    engine::Log::Error("dungeon progress not saved: {}", saved.Error());
}

}  // namespace

DungeonsManager::DungeonsManager() {
  // Looks the manager up on each call instead of capturing this, so the installed answer holds no
  // pointer to a manager that is gone; without one it answers -1.
  ProgressionQuery::AnswerDungeons([] {
    const DungeonsManager* dungeons = Instance();
    return dungeons ? dungeons->Difficulty() : -1;
  });
}

int DungeonsManager::BestDifficulty(const DungeonData& dungeonData) {
  // The key's presence is tested first because 0 is a real result, the first difficulty completed,
  // and must differ from never completed.
  if (!engine::Preferences::HasKey(dungeonData.Name)) return -1;
  // A preference edited by hand must not open a difficulty that has no wave set.
  return std::clamp(engine::Preferences::GetInt(dungeonData.Name), -1, kMaxDifficulty);
}

void DungeonsManager::Init() {
  maxKeysCount = kMaxKeys;
  const SaveData* save = CurrentSave();
  // A save cannot hold more keys than the capacity, nor fewer than none.
  keysCount = std::clamp(save ? save->keysCount : 0, 0, maxKeysCount);
  // Comes after the key count is set, since open cards print it as they are made, and before the
  // refill check, whose UpdateCards needs the cards to exist.
  MakeCards();
  // Full keys skip the check, so their stamp stays as it was. The wait therefore runs from the
  // last refill, not from the moment a key is spent.
  if (keysCount != maxKeysCount) CheckRefill();
  dump_ = engine::DumpRegistry::Add("dungeons", [this] {
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (const engine::Ref<DungeonCard>& card : cards_) {
      if (!card || !card->data()) continue;
      cards.push_back({{"name", card->data()->Name},
                       {"type", NameOf(card->data()->DungeonType)},
                       {"locked", card->Locked()},
                       {"best", BestDifficulty(*card->data())}});
    }
    const SaveData* data = CurrentSave();
    return nlohmann::ordered_json{{"keys", keysCount},
                                  {"maxKeys", maxKeysCount},
                                  {"refillTime", data ? data->keysReplanishedTime : ""},
                                  {"difficulty", difficulty},
                                  {"cards", std::move(cards)}};
  });
}

void DungeonsManager::MakeCards() {
  // Emptied before the early return, so no references to earlier cards remain even when nothing
  // can be built.
  cards_.clear();
  const CoreScriptable* core = CurrentCore();
  if (!dungeonsLayout || !core) return;
  Helper::DeleteChildren(dungeonsLayout.Get());
  for (const DungeonData& data : core->DungeonDatas) {
    engine::GameObject* made = Templates::Instantiate(core->DungeonCardRef, dungeonsLayout.Get());
    auto* card = made ? made->GetComponent<DungeonCard>() : nullptr;
    if (!card) continue;
    // Numbered by cards made, not by configuration index, so a record whose card could not be made
    // leaves no gap in the names.
    card->SetIndex(static_cast<int>(cards_.size()));
    card->Init(data);
    cards_.emplace_back(card);
  }
}

void DungeonsManager::CheckRefill() {
  SaveData* save = CurrentSave();
  // No stamp means no refill has been recorded, so the keys are filled at once and the first wait
  // starts.
  if (!save || save->keysReplanishedTime.empty()) {
    ReplanishKeys();
    return;
  }
  const SavedTime::Waited waited = SavedTime::SinceStart(save->keysReplanishedTime);
  // 21600 seconds make 6 hours, which just reaches kRefillHours; an hour less leaves the keys as
  // they are.
  const auto hours = static_cast<float>(waited.seconds / 60 / 60);
  engine::Log::Info("Time from replanished keys: {0}h", hours);
  if (waited.restarted) {
    engine::Log::Error("keys refill time unreadable or ahead of the clock: the wait restarts");
    // At once: a reload before the next write would find the old stamp and start over again.
    if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
  } else if (hours >= kRefillHours) {
    ReplanishKeys();
  }
}

void DungeonsManager::ReplanishKeys() {
  keysCount = maxKeysCount;
  UpdateCards();
  engine::Log::Info("ReplanishKeys");
  if (SaveData* save = CurrentSave()) {
    // Count and stamp change together, so a later Init reads a full count with the time it was
    // filled.
    save->keysCount = keysCount;
    save->keysReplanishedTime = SavedTime::StampNow();
  }
}

void DungeonsManager::UpdateCards() {
  for (const engine::Ref<DungeonCard>& card : cards_)
    if (card) card->UpdateDisplay();
}

void DungeonsManager::OpenEnterPanel(const DungeonData& dungeonData) {
  if (dungeonEnterWindow) {
    dungeonEnterWindow->Show(true);
    dungeonEnterWindow->Init(dungeonData);
  }
  ClickSound();
}

void DungeonsManager::ShowBattlefield(const DungeonData& dungeonData) {
  GameModesManager* modes = GameModesManager::Instance();
  if (!modes) return;
  // Only the Zombie mode's field changes, as EnterDungeon starts that mode; a dungeon with no
  // ground of its own leaves the field as it is.
  for (GameModeMainData& mode : modes->gameModes)
    if (mode.GameMode == GameMode::Zombie && mode.LevelData.BattleField &&
        !dungeonData.BattleBG.empty())
      mode.LevelData.BattleField->ShowLocation(dungeonData.BattleBG);
}

void DungeonsManager::EnterDungeon(const DungeonData& dungeonData, int chosen) {
  // Dungeon and difficulty are set before StartBattle because the wave set is chosen from
  // Difficulty, and PlayedDungeon later names the run to pay.
  playedDungeon_ = &dungeonData;
  difficulty = std::clamp(chosen, 0, kMaxDifficulty);
  onEntering_.Invoke();
  ShowBattlefield(dungeonData);
  level::StartBattle(GameMode::Zombie);
  ClickSound();
}

void DungeonsManager::CompleteDungeon(const DungeonData& dungeonData, bool doubleReward) {
  const int best = BestDifficulty(dungeonData);
  // The record moves only on a first completion or one step up: with a best of 3, finishing 4
  // stores 4, while replaying 2 changes nothing. It is stored before the window's Init, which
  // reads it back.
  if (best == -1 || difficulty == best + 1) StoreBest(dungeonData, difficulty);
  if (dungeonEnterWindow) dungeonEnterWindow->Init(dungeonData);
  int reward = GetReward(dungeonData, difficulty);
  // Doubles the whole reward, base and steps: 26 becomes 52.
  if (doubleReward) reward = SaturatingAdd(reward, reward);
  if (CurrencyManager* currency = CurrencyManager::Instance())
    currency->SetCrystalsCount(SaturatingAdd(currency->CrystalsCount(), reward));
  engine::Log::Info("Added {0} crystals", reward);
  UpdateCards();
  // The clamp lets a run entered by an ad with no keys finish at 0 instead of -1.
  keysCount = std::clamp(keysCount - 1, 0, maxKeysCount);
  GameManager::CollectCrystals = true;
  // Has to precede the reload, because Init takes its count from the save.
  SaveKeys();
  ClickSound();
  if (GameManager* game = GameManager::Instance()) game->ReloadScene();
}

void DungeonsManager::SaveKeys() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  saves->GameData().keysCount = keysCount;
  saves->SaveData();
}

int DungeonsManager::GetReward(const DungeonData& dungeonData, int level) {
  // With a base reward of 20 at difficulty 3, Zombie pays 20 + 2 * 3 = 26, Boss 35 and Myths 50.
  // Saturating arithmetic keeps large configured values from overflowing.
  switch (dungeonData.DungeonType) {
    case DungeonType::Zombie:
      return SaturatingAdd(dungeonData.Reward, SaturatingMul(kZombieStep, level));
    case DungeonType::Boss:
      return SaturatingAdd(dungeonData.Reward, SaturatingMul(kBossStep, level));
    case DungeonType::Myths:
      return SaturatingAdd(dungeonData.Reward, SaturatingMul(kMythsStep, level));
  }
  return 0;
}

int DungeonsManager::GetReward(DungeonType type) const {
  const CoreScriptable* core = CurrentCore();
  if (!core || (type != DungeonType::Zombie && type != DungeonType::Boss)) return 0;
  const auto found = FindDungeon(core->DungeonDatas, type);
  // Uses the manager's current difficulty, so the figure follows the last EnterDungeon.
  return found == core->DungeonDatas.end() ? 0 : GetReward(*found, difficulty);
}

const DungeonData* DungeonsManager::PlayedDungeon() const {
  if (playedDungeon_) return playedDungeon_;
  const CoreScriptable* core = CurrentCore();
  if (!core) return nullptr;
  const auto found = FindDungeon(core->DungeonDatas, DungeonType::Zombie);
  // Points into the configuration's own list, so the caller must not keep it beyond that list's
  // life.
  return found == core->DungeonDatas.end() ? nullptr : &*found;
}

void DungeonsManager::CompleteDungeonCheat() {
  const CoreScriptable* core = CurrentCore();
  if (!core || core->DungeonDatas.empty()) return;
  const DungeonData& first = core->DungeonDatas.front();
  const int best = std::max(BestDifficulty(first), 0);
  // A best of 3 becomes 4, which lets the entry window go up to 5; at 9 it stays 9. This also
  // replaces the current difficulty, which the type-based GetReward reads.
  difficulty = std::min(best + 1, kMaxDifficulty);
  StoreBest(first, difficulty);
  if (dungeonEnterWindow) dungeonEnterWindow->Init(first);
  UpdateCards();
}

}  // namespace game
