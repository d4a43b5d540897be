/*
 * Runs a battle from its start through its end and payout, and keeps the player's progress (age,
 * location, timeline, counters) along with the unit purchase cards. OnAwake subscribes to the
 * battle outcomes, and Init loads the progress from the save, builds the cards and prepares the
 * battlefield. StartLevel then picks the mode and sets up its roster and spawner; the outcome
 * events lead to EndLevel, the progress updates and BattleEnd, and CollectRewardAction pays out
 * and reloads the scene. Progress lives in members and is copied to the save at set points, while
 * purchases live in the Bought flags of the shared configuration and in preference keys.
 */
#include "game/battle/level_manager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/buy_unit_card.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/unit_button.h"
#include "game/battle/units_manager.h"
#include "game/combat/battle_outcome.h"
#include "game/combat/dungeon_zombie_ai.h"
#include "game/combat/enemy_ai.h"
#include "game/combat/unit.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/progression_query.h"
#include "game/core/saturating_math.h"
#include "game/core/save_manager.h"
#include "game/core/templates.h"
#include "game/core/tutorial_events.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// Coins that Init grants when one campaign battle has been started on the first timeline and the
// player has no coins.
constexpr int kFirstBattleGift = 12;
// A battle starts with the first unit's food price less this.
constexpr int kStartingFoodShortfall = 3;
constexpr float kUnsoldCardOpacity = 0.6f;
// Seconds for both the turn and the hop of a bought card, so the two finish together.
constexpr float kFlipDuration = 0.35f;
// InitBuyUnitCards and ResetTimeline only test whether the key exists; this text is never compared
// with anything here.
constexpr const char* kBoughtValue = "bought";
// PlayBattleSounds leaves the ambient sound out when the enemy's age has this name.
constexpr const char* kSilentAge = "Space";

// Null when there is no mode registry or it has no current mode, so callers check the result
// before use.
GameModeMainData* CurrentMode() {
  GameModesManager* modes = GameModesManager::Instance();
  return modes ? modes->CurrentGameMode() : nullptr;
}

// Follows the current mode, so the answer can change as soon as StartLevel sets another one.
BattleField* CurrentBattleField() {
  GameModeMainData* mode = CurrentMode();
  return mode ? mode->LevelData.BattleField.Get() : nullptr;
}

// The preference key of a bought unit: its name followed by the age index.
std::string BoughtKey(const std::string& unitName, int ageIndex) {
  // A unit named "Rock" in age 2 gives "Rock2". Purchases already stored are found by this exact
  // text, so a changed format would make them read as not bought.
  return fmt::format("{0}{1}", unitName, ageIndex);
}

// An empty reference is skipped, so a scene may leave such an object unassigned.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}

glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->Play(sound->clickFxSound, sound->ClickSource);
}

// A failed save is only logged; callers carry on with the values they have already set in memory.
void SavePreferences() {
  if (const engine::Result<void> saved = engine::Preferences::Save(); !saved)
    engine::Log::Error("preferences not saved: {}", saved.Error());
}

void SendEvent(const std::string& name, const std::string& parameter, int value) {
  AnalyticsManager::CustomEvent(name, {{parameter, value}}, false);
}

// Live spawned units in a side's list; the base is not counted.
int CountUnits(const std::vector<engine::Ref<engine::Transform>>& side) {
  return static_cast<int>(
      std::count_if(side.begin(), side.end(), [](const engine::Ref<engine::Transform>& t) {
        // Empty references are passed over, and requiring a Unit component is what leaves the base
        // out.
        return t && t->GetComponent<Unit>() != nullptr;
      }));
}

// Gathers the state for the "level" dump that OnAwake registers. Missing objects give 0, false or
// an empty list, so it can be taken at any point, also before a battle.
nlohmann::ordered_json DumpState(const LevelManager& levels) {
  nlohmann::ordered_json state;
  // Every mode other than Zombie is reported as "Default".
  const bool zombie = CurrentModeType() == GameMode::Zombie;
  state["mode"] = zombie ? "Zombie" : "Default";
  state["playerAge"] = levels.PlayerAgeIndex();
  state["location"] = levels.CurrentLevelIndex();
  state["locationsCompleted"] = levels.locationsCompleted();
  state["allLocationsComplete"] = levels.AllLocationsComplete();
  state["timeline"] = levels.currentTimeline();
  state["battleCounter"] = levels.BattleNumber();
  state["battleCounterInAge"] = levels.AgeBattleNumber();
  state["winsCounter"] = levels.WinsNumber();
  state["dungeonBattleCounter"] = levels.DungeonBattleNumber();
  state["dungeonsCompletedCounter"] = levels.DungeonCompletedNumber();
  state["winsDungCounter"] = levels.WinsDungNumber();
  const GameModeMainData* mode = CurrentMode();
  state["battleStarted"] = mode && mode->LevelData.BattleStart;
  const FoodGenerator* food = mode ? mode->UnitsData.FoodGenerator.Get() : nullptr;
  state["food"] = food ? food->FoodCount() : 0;
  state["foodCount"] = food ? food->foodCount : 0.0f;
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  if (const BattleField* field = mode ? mode->LevelData.BattleField.Get() : nullptr) {
    for (const auto& [card, unit] : field->unitCards())
      cards.push_back({{"unit", unit->Name},
                       {"foodPrice", unit->FoodPrice},
                       {"locked", card && card->IsLocked()}});
  }
  state["cards"] = std::move(cards);
  nlohmann::ordered_json roster = nlohmann::ordered_json::array();
  for (const auto& card : levels.buyUnitCards()) {
    // A card that is gone or has no unit is left out, so the list can be shorter than the roster.
    if (!card || !card->UnitData()) continue;
    roster.push_back({{"unit", card->UnitData()->Name},
                      {"bought", card->UnitData()->Bought},
                      {"price", levels.UnitPrice(*card->UnitData())}});
  }
  state["buyCards"] = std::move(roster);
  UnitsManager* units = UnitsManager::Instance();
  state["playerUnits"] = units ? CountUnits(units->playerUnits()) : 0;
  state["enemyUnits"] = units ? CountUnits(units->enemyUnits()) : 0;
  return state;
}

}  // namespace

void LevelManager::OnAwake() {
  dump_ = engine::DumpRegistry::Add("level", [this] { return DumpState(*this); });
  // The argument says whose base fell, so the player's win is its opposite. EndLevel comes first:
  // it raises BattleEnded before CompleteLevel moves the progress on.
  baseFell_ = BattleOutcome::BaseFell().Subscribe([this](bool playerBase) {
    EndLevel(!playerBase);
    if (!playerBase) CompleteLevel();
  });
  // Here the completion is counted first, so BattleEnded listeners already see the new dungeon
  // count.
  wavesBeaten_ = BattleOutcome::WavesBeaten().Subscribe([this] {
    CompleteDungeon();
    EndLevel(true);
  });
  endPlayed_ = BattleOutcome::EndPlayed().Subscribe([this] { BattleEnd(); });
}

int LevelManager::AgeCount() const {
  const CoreScriptable* core = CurrentCore();
  return core ? static_cast<int>(core->AgeDatas.size()) : 0;
}

// With six ages this turns true at 6 locations completed, one more than the last location's index,
// 5.
bool LevelManager::AllLocationsComplete() const {
  return locationsCompleted_ >= AgeCount();
}

bool LevelManager::MaxAge() const {
  return playerAgeIndex_ >= AgeCount() - 1;
}

AgeData* LevelManager::MutablePlayerAge() const {
  CoreScriptable* core = CurrentCore();
  // The empty check has to come before the clamp: with no ages the upper bound would be -1, below
  // the lower bound, which std::clamp does not allow.
  if (!core || core->AgeDatas.empty()) return nullptr;
  return &core->AgeDatas[std::clamp(playerAgeIndex_, 0, AgeCount() - 1)];
}

const AgeData* LevelManager::PlayerAge() const {
  return MutablePlayerAge();
}

// Uses the chosen location as the index, so switching location changes the enemy while the
// player's age stays as it is.
const AgeData* LevelManager::EnemyAge() const {
  const CoreScriptable* core = CurrentCore();
  if (!core || core->AgeDatas.empty()) return nullptr;
  return &core->AgeDatas[std::clamp(currentLevelIndex_, 0, AgeCount() - 1)];
}

const LocationData* LevelManager::CurrentLocation() const {
  const AgeData* enemy = EnemyAge();
  return enemy ? &enemy->locationData : nullptr;
}

// The factor is the timeline plus one: a unit priced 50 costs 50 in timeline 0 and 150 in timeline
// 2. The arithmetic goes through the saturating helpers because plain int overflow is undefined.
int LevelManager::UnitPrice(const UnitData& unitData) const {
  return SaturatingMul(unitData.CoinsPrice, SaturatingAdd(currentTimeline_, 1));
}

// The order matters: the saved progress is read first, since the location, the gift, the prices
// and the cards all depend on it. Without a save the members keep their current values. The
// opening location is clamped to the last age, so with six ages and all 6 locations completed it
// is index 5.
void LevelManager::Init() {
  if (const SaveData* save = CurrentSave()) {
    currentTimeline_ = save->timeline;
    playerAgeIndex_ = save->playerAge;
    locationsCompleted_ = save->locationsCompleted;
    battleCounter_ = save->battleNumber;
    winsCounter_ = save->winsCounter;
    winsDungCounter_ = save->winsDungCounter;
    dungeonBattleCounter_ = save->dungeonBattleNumber;
    dungeonsCompletedCounter_ = save->dungeonCompletedNumber;
    battleCounterInAge_ = save->ageBattleNumber;
  }
  // Every start opens on the newest open location.
  currentLevelIndex_ = std::clamp(locationsCompleted_, 0, std::max(0, AgeCount() - 1));

  CurrencyManager* currency = CurrencyManager::Instance();
  // battleCounter_ goes up when a campaign battle starts, so 1 here means the first one was
  // started before this load.
  if (currentTimeline_ == 0 && battleCounter_ == 1 && currency && currency->CoinsCount() == 0)
    currency->AddCoins(kFirstBattleGift);

  InitBuyUnitCards();
  InitLevel();
  // Subscribed after the gift and the first build of the cards, so neither of them causes an extra
  // refresh through this handler.
  coinsChange_ = CurrencyManager::OnCoinsChange().Subscribe([this] { UpdateBuyUnitCards(); });

  UpdateSwitchers();
  if (switchToNextLvlBtn) {
    // Cleared first so that running Init again cannot leave two listeners, which would move two
    // locations on one click.
    switchToNextLvlBtn->onClick.RemoveAllListeners();
    switchToNextLvlBtn->onClick.AddListener([this] { SwitchToNextLevel(); });
  }
  if (switchToPrevLvlBtn) {
    switchToPrevLvlBtn->onClick.RemoveAllListeners();
    switchToPrevLvlBtn->onClick.AddListener([this] { SwitchToPrevLevel(); });
  }

  // Raised again at each start while every location is won, so listeners learn of it without a new
  // win.
  if (AllLocationsComplete()) AllLocationsCompleted();
  LevelEvents::LocationChanged().Invoke();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->StopAmbient();
    sound->PlayMusic();
  }
}

void LevelManager::InitLevel() {
  if (CurrentModeType() != GameMode::Default) return;
  const AgeData* enemy = EnemyAge();
  const AgeData* player = PlayerAge();
  if (BattleField* field = CurrentBattleField(); field && enemy && player)
    field->SetBattleField(enemy->locationData.background, *enemy, *player);

  // All sets go off first; otherwise the enemy colliders of the location chosen before would stay
  // active beside the new ones.
  for (const AgeCollidersData& sets : ageCollidersData) {
    SetActive(sets.playerColliders, false);
    SetActive(sets.enemyColliders, false);
  }
  const int sets = static_cast<int>(ageCollidersData.size());
  // The two sides use different indices: at age 1 and location 3 the player's colliders come from
  // entry 1 and the enemy's from entry 3. An index outside the list switches nothing on, because
  // the scene may hold fewer entries than there are ages.
  if (playerAgeIndex_ >= 0 && playerAgeIndex_ < sets)
    SetActive(ageCollidersData[playerAgeIndex_].playerColliders, true);
  if (currentLevelIndex_ >= 0 && currentLevelIndex_ < sets)
    SetActive(ageCollidersData[currentLevelIndex_].enemyColliders, true);
}

// Shows both buttons, then hides those that would lead out of range, so the result does not depend
// on what was visible before.
void LevelManager::UpdateSwitchers() {
  SetActive(switchToNextLvlBtn, true);
  SetActive(switchToPrevLvlBtn, true);
  // With 2 locations completed, index 2 is the newest open one and has no next button, while index
  // 1 has. The first test covers the last location, which has nothing after it even when all are
  // won.
  if (currentLevelIndex_ >= AgeCount() - 1 || currentLevelIndex_ >= locationsCompleted_)
    SetActive(switchToNextLvlBtn, false);
  if (currentLevelIndex_ == 0) SetActive(switchToPrevLvlBtn, false);
}

void LevelManager::SwitchToNextLevel() {
  ChangeLevel(1);
}

void LevelManager::SwitchToPrevLevel() {
  ChangeLevel(-1);
}

// The new index is not checked here; it stays in range because UpdateSwitchers hides the button
// that would leave it. The event goes last, so listeners find the battlefield already changed.
void LevelManager::ChangeLevel(int step) {
  currentLevelIndex_ += step;
  UpdateSwitchers();
  InitLevel();
  PlayClick();
  LevelEvents::LocationChanged().Invoke();
}

void LevelManager::StartLevel(GameMode mode) {
  // The mode must be set before anything else, because CurrentMode, CurrentBattleField and the
  // choice of battle all read it.
  if (GameModesManager* modes = GameModesManager::Instance()) modes->SetCurrentModeType(mode);
  StartLevelAction();
}

void LevelManager::StartZombieWaves() {
  const CoreScriptable* core = CurrentCore();
  BattleField* field = CurrentBattleField();
  if (!core || !field) return;
  engine::GameObject* made = Templates::Instantiate(core->DungeonZombieAI, field->transform());
  auto* spawner = made ? made->GetComponent<DungeonZombieAI>() : nullptr;
  if (!spawner) return;
  // Assigned before Init, so the spawner starts with its wave set already chosen.
  spawner->waveDataIndex = ProgressionQuery::DungeonDifficulty();
  spawner->Init();
}

// The battlefield is shown before the roster and spawner are added to it. The counters go up
// inside the mode's own start, so BattleStarted listeners read numbers that include this battle,
// and SaveBattleCounters stores those same numbers.
void LevelManager::StartLevelAction() {
  ResetBattleState();
  ShowCurrentBattleField();
  if (CurrentModeType() == GameMode::Zombie) {
    StartDungeonBattle();
  } else {
    StartCampaignBattle();
  }
  LevelEvents::BattleStarted().Invoke();
  SaveBattleCounters();
  PlayBattleSounds();
  TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtBattleButton);
}

void LevelManager::ResetBattleState() {
  // BattleEnd may set the coin flag again once this battle's earnings are known.
  GameManager::CollectCoins = false;
  GameManager::CollectCrystals = false;
  if (GameModeMainData* mode = CurrentMode()) mode->LevelData.BattleStart = true;
  lvlStartTime_ = engine::Clock::Now();
  // Opens EndLevel again; while this stays true, every call to EndLevel returns at once.
  levelEnded_ = false;
}

void LevelManager::ShowCurrentBattleField() {
  if (GameModesManager* modes = GameModesManager::Instance()) {
    // Hides the fields of all modes, the current one included, so that only one is visible after
    // the line that shows it again.
    for (GameModeMainData& each : modes->AllGameModes())
      if (each.LevelData.BattleField) each.LevelData.BattleField->gameObject()->SetActive(false);
  }
  if (BattleField* field = CurrentBattleField()) field->gameObject()->SetActive(true);
}

// Counts only as a dungeon battle, and unlike a campaign battle it grants no starting food here.
void LevelManager::StartDungeonBattle() {
  ++dungeonBattleCounter_;
  // The dungeon fights with the whole first roster, bought or not.
  if (const CoreScriptable* core = CurrentCore(); core && !core->AgeDatas.empty()) {
    const auto& roster = core->AgeDatas.front().unitDatas;
    for (size_t i = 0; i < roster.size(); ++i) AddUnitCard(roster[i], static_cast<int>(i));
  }
  StartZombieWaves();
}

// Raises both campaign counters: the total, and the one for the current age, which ResetTimeline
// sets back to 0 in the save.
void LevelManager::StartCampaignBattle() {
  ++battleCounter_;
  ++battleCounterInAge_;
  if (const AgeData* age = PlayerAge(); age && !age->unitDatas.empty()) {
    // Stops at the first unit not bought: with units 0 and 2 bought but not 1, only unit 0 gets a
    // card. The row therefore has no gaps and each slot equals the roster index.
    for (size_t i = 0; i < age->unitDatas.size() && age->unitDatas[i].Bought; ++i)
      AddUnitCard(age->unitDatas[i], static_cast<int>(i));
    // With a first unit costing 10 food, 7 is added, so a player starting from zero has to gather
    // 3 more before the first spawn.
    if (BattleField* field = CurrentBattleField())
      field->IncreaseFoodCount(
          static_cast<float>(age->unitDatas.front().FoodPrice - kStartingFoodShortfall));
  }
  const AgeData* enemy = EnemyAge();
  if (BattleField* field = CurrentBattleField(); field && enemy) {
    // The spawner is chosen by the enemy's location data; when none is created, the battle goes on
    // without it.
    if (EnemyAI* spawner = EnemyAI::Create(enemy->locationData.enemyAI, field->transform()))
      spawner->Init();
  }
}

// Copies the counters into the save data only; it does not ask for a write, as ResetTimeline does.
void LevelManager::SaveBattleCounters() {
  if (SaveData* save = CurrentSave()) {
    save->battleNumber = battleCounter_;
    save->dungeonBattleNumber = dungeonBattleCounter_;
    save->ageBattleNumber = battleCounterInAge_;
  }
}

void LevelManager::PlayBattleSounds() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->StopMusic();
    const AgeData* enemy = EnemyAge();
    // The music has stopped by now in either case; only the ambient sound depends on the age of
    // the chosen location.
    if (!enemy || enemy->ageName != kSilentAge) sound->PlayAmbient();
  }
}

// Makes the card under the battlefield's layout, gives it its slot and unit, then registers it
// with the field. Without a configuration, a battlefield or a UnitButton on the template, nothing
// is registered.
void LevelManager::AddUnitCard(const UnitData& unit, int slot) {
  const CoreScriptable* core = CurrentCore();
  BattleField* field = CurrentBattleField();
  if (!core || !field) return;
  engine::GameObject* object =
      Templates::Instantiate(core->UnitCardRef, field->unitCardsLayout.Get());
  UnitButton* card = object ? object->GetComponent<UnitButton>() : nullptr;
  if (!card) return;
  card->SetSlot(slot);
  card->Init(unit);
  field->AddUnitCard(card, unit);
}

void LevelManager::EndLevel(bool win) {
  // A hit still on its way when the battle ended may empty the other base too.
  if (levelEnded_) return;
  // Set before the broadcast, so a listener that causes another EndLevel call gets no second
  // result.
  levelEnded_ = true;
  battleWon_ = win;
  LevelEvents::BattleEnded().Invoke(win);
  const std::chrono::duration<double> played = engine::Clock::Now() - lvlStartTime_;
  engine::Log::Info("Level ended. Play Time: {}s", played.count());

  // The result is already broadcast at this point, so a missing mode skips only the statistics.
  const GameModeMainData* mode = CurrentMode();
  if (!mode) return;
  SaveData* save = CurrentSave();
  if (mode->GameMode == GameMode::Default) {
    SendEvent("battle-end", "battle-count", battleCounter_);
    // A loss sends just the end event; the win counter, its event and its saved value belong to
    // wins alone.
    if (!win) return;
    ++winsCounter_;
    SendEvent("win-battle", "battle-count", winsCounter_);
    if (save) save->winsCounter = winsCounter_;
  } else {
    SendEvent("dungeon-end", "dungeon-battle-count", dungeonBattleCounter_);
    if (!win) return;
    ++winsDungCounter_;
    SendEvent("win-dungeon-battle", "battle-count", winsDungCounter_);
    if (save) save->winsDungCounter = winsDungCounter_;
  }
}

void LevelManager::CompleteLevel() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->Play(sound->winBattleMusic, sound->WinBattleSource);
  // A location won before changes no progress.
  if (currentLevelIndex_ != locationsCompleted_) return;
  // Winning location 2 with 2 completed makes it 3. After the last of six the count is 6 while the
  // index stays at most 5, so replaying that location stops at the check above and does not
  // announce completion again.
  if (!AllLocationsComplete()) ++locationsCompleted_;
  if (AllLocationsComplete()) AllLocationsCompleted();
  InitLevel();
  TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtNextLocation);
  // Written after the events, so a listener that needs the new count has to ask
  // locationsCompleted() and not the save.
  if (SaveData* save = CurrentSave()) save->locationsCompleted = locationsCompleted_;
}

void LevelManager::AllLocationsCompleted() {
  engine::Log::Info("AllLocationsCompleted");
  LevelEvents::AllLocationsCompleted().Invoke();
}

void LevelManager::CompleteDungeon() {
  ++dungeonsCompletedCounter_;
  if (SaveData* save = CurrentSave()) save->dungeonCompletedNumber = dungeonsCompletedCounter_;
  SendEvent("dungeon-complete", "dungeon-completed", dungeonsCompletedCounter_);
}

// Raises the coin flag only if the battle earned something, and does so before the broadcast so
// that ResultReady listeners can already read it.
void LevelManager::BattleEnd() {
  if (const CurrencyManager* currency = CurrencyManager::Instance();
      currency && currency->InBattleCoinsCount() > 0)
    GameManager::CollectCoins = true;
  LevelEvents::ResultReady().Invoke(battleWon_);
}

void LevelManager::CollectRewardAction(bool doubleReward) {
  if (CurrencyManager* currency = CurrencyManager::Instance()) {
    // With 40 coins earned, 40 are paid, or 80 when doubled. The payment comes before the reload
    // at the end.
    const int coins = currency->InBattleCoinsCount();
    currency->AddCoins(doubleReward ? SaturatingMul(coins, 2) : coins);
  }
  PlayClick();
  if (GameManager* game = GameManager::Instance()) game->ReloadScene();
}

// Raises the timeline first, so the event, the analytics and the save all carry the new number.
// Age and location are reset only in the save; the members keep their old values until Init reads
// it again after the reload. The overall battle and win counters are left alone.
void LevelManager::ResetTimeline() {
  ++currentTimeline_;
  if (CoreScriptable* core = CurrentCore()) {
    for (size_t age = 0; age < core->AgeDatas.size(); ++age) {
      for (UnitData& unit : core->AgeDatas[age].unitDatas) {
        const std::string key = BoughtKey(unit.Name, static_cast<int>(age));
        // A unit without a key is skipped entirely, so one that the configuration itself marks as
        // bought keeps that flag.
        if (!engine::Preferences::HasKey(key)) continue;
        engine::Preferences::DeleteKey(key);
        // The configuration outlives this loop with its flags, so deleting the key alone would
        // leave the unit bought in memory.
        unit.Bought = false;
      }
    }
    // Kept only in memory, the deleted keys would come back with the next start.
    SavePreferences();
  }
  LevelEvents::TimelineReset().Invoke();
  if (CurrencyManager* currency = CurrencyManager::Instance()) currency->SetCoinsCount(0);
  SendEvent("timeline-completed", "current-timeline", currentTimeline_);
  if (SaveManager* saves = SaveManager::Instance()) {
    SaveData& save = saves->GameData();
    save.locationsCompleted = 0;
    save.playerAge = 0;
    save.ageBattleNumber = 0;
    save.lvl = 0;
    save.timeline = currentTimeline_;
    // Has to come before the reload, since the next Init takes its progress from the save.
    saves->SaveData();
  }
  if (GameManager* game = GameManager::Instance()) game->ReloadScene();
}

void LevelManager::InitBuyUnitCards() {
  // The old card objects and the references to them go together, before the early return below, so
  // no card of an earlier age stays listed.
  if (buyUnitCardsLayout) Helper::DeleteChildren(buyUnitCardsLayout.Get());
  buyUnitCards_.clear();
  const CoreScriptable* core = CurrentCore();
  AgeData* age = MutablePlayerAge();
  if (!core || !age) return;
  for (size_t i = 0; i < age->unitDatas.size(); ++i) {
    // A reference into the configuration, not a copy: the card gets its address, so a Bought flag
    // set there shows through the card. The roster must not be resized while cards point into it.
    UnitData& unit = age->unitDatas[i];
    // Battles read the flag too, so it is restored even without a menu to show the cards in.
    if (engine::Preferences::HasKey(BoughtKey(unit.Name, playerAgeIndex_))) unit.Bought = true;
    if (!buyUnitCardsLayout) continue;
    engine::GameObject* object =
        Templates::Instantiate(core->BuyUnitCardRef, buyUnitCardsLayout.Get());
    BuyUnitCard* card = object ? object->GetComponent<BuyUnitCard>() : nullptr;
    if (!card) continue;
    card->SetSlot(static_cast<int>(i));
    card->SetUnitData(&unit);
    if (card->iconPoint) Templates::Instantiate(unit.IconObj, card->iconPoint.Get());
    buyUnitCards_.emplace_back(card);
  }
  UpdateBuyUnitCards();
}

// Sets each card afresh from the coins and the Bought flag, so it can run any number of times.
void LevelManager::UpdateBuyUnitCards() {
  const CoreScriptable* core = CurrentCore();
  const CurrencyManager* currency = CurrencyManager::Instance();
  if (!core) return;
  const int coins = currency ? currency->CoinsCount() : 0;
  const auto defaultBackground = engine::SpriteCache::Load(core->BuyCardDefaultBGImg);
  for (const engine::Ref<BuyUnitCard>& card : buyUnitCards_) {
    if (!card || !card->UnitData()) continue;
    UnitData* unit = card->UnitData();
    if (card->buyBtn) {
      // Listeners would otherwise pile up with each refresh, and one click would call BuyUnit
      // several times.
      card->buyBtn->onClick.RemoveAllListeners();
      card->buyBtn->onClick.AddListener([this, unit] { BuyUnit(*unit); });
    }
    if (card->nameTxt) card->nameTxt->SetText(unit->Name);
    if (card->BackgroundImg) card->BackgroundImg->SetSprite(defaultBackground);
    // An owned card loses its button and goes back to full opacity, then skips all price handling.
    if (unit->Bought) {
      if (card->buyBtn) {
        card->buyBtn->onClick.RemoveAllListeners();
        card->buyBtn->gameObject()->SetActive(false);
      }
      if (card->canvasGroup) card->canvasGroup->SetAlpha(1.0f);
      continue;
    }
    const int price = UnitPrice(*unit);
    if (card->buyBtn) card->buyBtn->gameObject()->SetActive(true);
    if (card->priceTxt) {
      card->priceTxt->SetText(Helper::FormatNumber(price));
      // Back to white first, so a price that was marked as too high loses that colour once the
      // coins suffice.
      card->priceTxt->SetColor(glm::vec4(1.0f));
    }
    // Lit where the coins pay, dimmed where they do not.
    if (card->canvasGroup) card->canvasGroup->SetAlpha(coins < price ? kUnsoldCardOpacity : 1.0f);
    card->ShowPays(coins >= price);
    // Having exactly the price is enough: at price 100, 100 coins keep the card lit and 99 dim it
    // to 0.6 and switch its colour and background.
    if (coins < price) {
      if (card->priceTxt) card->priceTxt->SetColor(ToVec4(core->NotEnoughColor));
      if (card->BackgroundImg)
        card->BackgroundImg->SetSprite(engine::SpriteCache::Load(core->BuyCardNotEnoughBGImg));
    }
  }
}

void LevelManager::BuyUnit(const UnitData& unitData) {
  CurrencyManager* currency = CurrencyManager::Instance();
  if (!currency) return;
  const int price = UnitPrice(unitData);
  // Checked again here because the button keeps its listener even on a card the player cannot
  // afford.
  if (currency->CoinsCount() < price) return;
  const std::string& name = unitData.Name;
  currency->SetCoinsCount(currency->CoinsCount() - price);
  // unitData is read-only, so the roster entry is looked up by name to set the flag that battles
  // and cards read.
  if (AgeData* age = MutablePlayerAge()) {
    const auto found = std::find_if(age->unitDatas.begin(), age->unitDatas.end(),
                                    [&name](const UnitData& unit) { return unit.Name == name; });
    if (found != age->unitDatas.end()) found->Bought = true;
  }
  engine::Preferences::SetString(BoughtKey(name, playerAgeIndex_), kBoughtValue);
  SavePreferences();
  // A refresh set off by the coin change ran while Bought was still false; this one shows the card
  // as owned.
  UpdateBuyUnitCards();
  PlayClick();
  // Comes after the refresh, so the card that turns already shows its owned look.
  FlipBoughtCard(name);
}

// The bought card turns over to its owned face with a hop and a burst of stars.
void LevelManager::FlipBoughtCard(const std::string& name) const {
  for (const engine::Ref<BuyUnitCard>& card : buyUnitCards_) {
    if (!card || !card->UnitData() || card->UnitData()->Name != name) continue;
    engine::Transform* face = card->transform();
    // At 90 degrees the card is edge-on and cannot be seen; turning back to 0 makes the owned face
    // swing into view.
    face->SetLocalEulerAngles({0, 90, 0});
    engine::Tweens::LocalRotate(face, {0, 0, 0}, kFlipDuration);
    engine::Tweens::PunchScale(face, glm::vec3(Helper::CardsPunchForce), kFlipDuration);
    if (card->burst) card->burst->Play();
    if (SoundManager* sound = SoundManager::Instance()) sound->WinBattleSound();
  }
}

}  // namespace game
