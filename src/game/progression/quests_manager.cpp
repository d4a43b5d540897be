/*
 * Runs one quest at a time along a configured sequence. Battle events and watched ads feed
 * QuestStepComplete, which raises the progress up to the goal; QuestCompleteReward then pays
 * crystals and MoveToNextQuest picks the following quest or starts a pause. Update handles the one
 * quest that can get stuck, watching ads when there are none, by counting a wait and giving way to
 * the next quest. The members are the working state and the save record is their copy: Init reads
 * it through ReadSavedCounters, and SaveQuests writes it back after a change of quest.
 */
#include "game/progression/quests_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/automation/dump_registry.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/battle/units_manager.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/quest_sequence.h"
#include "game/core/reward_events.h"
#include "game/core/saturating_math.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/core/tutorial_events.h"
#include "game/rewards/my_ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// A dungeon's zombie battle is no part of the daily quests. Only while it runs: the end window
// after a dungeon is still in the zombie mode until the reload, and its ads still count.
bool InZombieBattle() {
  if (CurrentModeType() != GameMode::Zombie) return false;
  GameModesManager* modes = GameModesManager::Instance();
  const GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  return mode && mode->LevelData.BattleStart;
}

// No active quest (None, which the designer data cannot name) dumps as "None".
std::string_view TypeName(QuestType type) {
  const std::string_view name = NameOf(type);
  return name.empty() ? "None" : name;
}

// The name of the unit at that roster index of the player's age; empty when there is none.
std::string SpecificUnitName(int index) {
  const AgeData* age = level::PlayerAge();
  if (!age || index < 0 || index >= static_cast<int>(age->unitDatas.size())) return "";
  return age->unitDatas[index].Name;
}

}  // namespace

QuestsManager::QuestsManager() : quests(CurrentConfig().scene.quests) {}

void QuestsManager::OnAwake() {
  ListenToBattle();
  timelineReset_ = LevelEvents::TimelineReset().Subscribe([this] { ResetQuests(); });
  // The result is recorded before the step is counted, so listeners refreshed by the step already
  // see whether the last ad was missed.
  adFinished_ = MyAdsManager::OnAdFinished().Subscribe([this](bool watched) {
    RewardedAdFinished(watched);
    if (watched && questsEnable_ && activeQuestType_ == QuestType::WatchAds) QuestStepComplete(1);
  });
  // Taken and emptied in one go, so a wait handed over by one reload cannot be applied again at a
  // later start. ReadSavedCounters decides whether it fits the saved quest.
  waitBeforeReload_ = std::exchange(handedOverWait_, std::nullopt);
  // The order and the type travel with the seconds so that the next scene can tell whether they
  // belong to the same quest.
  reload_ = GameManager::OnSceneReload().Subscribe([this] {
    handedOverWait_ = HandedOverWait{questOrder_, activeQuestType_, adlessWaited_};
  });
  dump_ = engine::DumpRegistry::Add("quests", [this] {
    nlohmann::ordered_json pausedUntil = nullptr;
    const SaveData* save = CurrentSave();
    if (paused_ && save) {
      if (auto stamp = SavedTime::Read(save->DailyQuestsCompleteTime)) {
        // The pause has no stored end; it is derived from the stamp of its start. The dump shows
        // null when there is no pause or the stamp cannot be read.
        const auto end =
            stamp->ToUtcTimePoint() + std::chrono::hours{static_cast<int>(kPauseHours)};
        pausedUntil = engine::DateTime::FromUtc(end).ToIso8601();
      }
    }
    return nlohmann::ordered_json{
        {"active", TypeName(activeQuestType_)},
        {"order", questOrder_},
        {"progress", activeQuestProgress_},
        {"goal", GetQuestGoal(activeQuestType_)},
        {"completedToday", dailyCompletedQuestsCounter_},
        {"pausedUntil", pausedUntil},
        {"specificUnitIndex", specificUnitIndex_},
        {"adlessSecondsLeft", AdlessSecondsLeft() ? nlohmann::ordered_json(*AdlessSecondsLeft())
                                                  : nlohmann::ordered_json()}};
  });
}

// Meant to run once per instance: a second call would add another set of subscriptions, and one
// kill would count twice.
void QuestsManager::ListenToBattle() {
  battleHappenings_.push_back(FoodGenerator::OnFoodSpent().Subscribe(
      [this](float food) { AdvanceIfActive(QuestType::SpendFood, food); }));
  battleHappenings_.push_back(CurrencyManager::OnInBattleCoinsAdded().Subscribe(
      [this](int coins) { AdvanceIfActive(QuestType::CollectCoins, static_cast<float>(coins)); }));
  battleHappenings_.push_back(
      Unit::OnEnemyKilled().Subscribe([this] { AdvanceIfActive(QuestType::KillEnemy, 1); }));
  battleHappenings_.push_back(UnitsManager::OnPlayerUnitSpawned().Subscribe(
      [this](const UnitData& unit) { AdvanceSpawnQuests(unit); }));
}

void QuestsManager::AdvanceIfActive(QuestType type, float value) {
  // Events for other quest types are dropped here, not saved up for a later quest.
  if (IsAnyQuestActive() && activeQuestType_ == type) QuestStepComplete(value);
}

void QuestsManager::AdvanceSpawnQuests(const UnitData& unit) {
  if (!IsAnyQuestActive()) return;
  AdvanceIfActive(QuestType::SpawnAnyUnit, 1);
  // Read again: finishing the first quest may have made the specific one active.
  if (activeQuestType_ != QuestType::SpawnSpecificUnit) return;
  const std::string wanted = SpecificUnitName(specificUnitIndex_);
  // The wanted name is empty when the roster has no unit at that index; without the test, a unit
  // with an empty name would match.
  if (!wanted.empty() && wanted == unit.Name) QuestStepComplete(1);
}

void QuestsManager::Update() {
  const bool waiting = WaitingWithoutAds();
  // An ad loaded or lost: the panel shows the progress or the wait.
  if (std::exchange(waitingShown_, waiting) != waiting) onQuestUpdated_.Invoke();
  // Paused play does not count.
  if (!waiting || engine::Time::timeScale() <= 0) return;
  // Rounded up to whole seconds so that the panel is refreshed once a second and not on each
  // frame: going from 9.4 to 9.3 s left shows 10 both times, while going from 9.01 to 8.99 changes
  // 10 to 9 and raises the event.
  const auto shownSeconds = [this] { return std::ceil(kAdlessWaitSeconds - adlessWaited_); };
  const float before = shownSeconds();
  // Unscaled time, so faster play does not shorten the wait. The line below updates only the
  // record; no file is written here.
  adlessWaited_ += engine::Time::unscaledDeltaTime();
  if (SaveData* save = CurrentSave()) save->adlessQuestSeconds = adlessWaited_;
  if (adlessWaited_ >= kAdlessWaitSeconds) {
    GiveWayToNextQuest();
  } else if (shownSeconds() != before) {
    onQuestUpdated_.Invoke();
  }
}

bool QuestsManager::WaitingWithoutAds() const {
  if (!IsAnyQuestActive() || activeQuestType_ != QuestType::WatchAds || IsActiveQuestComplete())
    return false;
  const MyAdsManager* ads = MyAdsManager::Instance();
  // A missed ad keeps the wait running even when another ad is ready, until an ad is watched or
  // the quest gives way.
  return lastAdMissed_ || !ads || !ads->RewardedAdsReady();
}

std::optional<float> QuestsManager::AdlessSecondsLeft() const {
  if (!WaitingWithoutAds()) return std::nullopt;
  return std::max(0.0f, kAdlessWaitSeconds - adlessWaited_);
}

void QuestsManager::RewardedAdFinished(bool rewarded) {
  lastAdMissed_ = !rewarded;
}

// Moves on without a reward: neither the completed count nor the daily count rises, so the goals
// do not grow and the pause comes no closer. SaveQuests runs last, so that the record holds the
// quest chosen by SetQuest.
void QuestsManager::GiveWayToNextQuest() {
  engine::Log::Info("No ad to watch for {0} s: the quest gives way to the next",
                    static_cast<int>(kAdlessWaitSeconds));
  adlessWaited_ = 0;
  lastAdMissed_ = false;
  activeQuestProgress_ = 0;
  questOrder_ = NextQuestOrder(questOrder_, static_cast<int>(quests.size()));
  SetQuest();
  onQuestUpdated_.Invoke();
  SaveQuests();
}

bool QuestsManager::IsAnyQuestActive() const {
  return questsEnable_ && activeQuestType_ != QuestType::None;
}

bool QuestsManager::IsActiveQuestComplete() const {
  // With no active quest both sides are 0 and this returns true, so callers have to rule out
  // QuestType::None themselves. A type without a configured quest also has goal 0 and counts as
  // complete at once.
  return activeQuestProgress_ >= GetQuestGoal(activeQuestType_);
}

const QuestScriptable* QuestsManager::GetQuest(QuestType type) const {
  auto it = std::find_if(quests.begin(), quests.end(),
                         [type](const QuestScriptable& quest) { return quest.Type == type; });
  return it == quests.end() ? nullptr : &*it;
}

float QuestsManager::GetQuestGoal(QuestType type) const {
  const QuestScriptable* quest = GetQuest(type);
  if (!quest) return 0;
  const float base = quest->GoalValue;
  // The count covers completed quests of all types, so finishing one kind raises the goals of the
  // others too. With a base of 10 and 5 completed, killing asks for 20, the specific unit for 15,
  // food for 35 and coins for 510. The upper limits also cut a base that is larger than they are;
  // coins and ads have none.
  const auto done = static_cast<float>(questCompleteCounter_);
  switch (type) {
    case QuestType::WatchAds:
      return base;
    case QuestType::SpawnAnyUnit:
    case QuestType::KillEnemy:
      return std::clamp(base + 2 * done, 0.0f, 40.0f);
    case QuestType::SpawnSpecificUnit:
      return std::clamp(base + done, 0.0f, 30.0f);
    case QuestType::CollectCoins:
      return base + 100 * done;
    case QuestType::SpendFood:
      return std::clamp(base + 5 * done, 0.0f, 100.0f);
    case QuestType::None:
      break;
  }
  return 0;
}

std::string QuestsManager::GetQuestName() const {
  const engine::Culture& culture = engine::Culture::Current();
  const std::string progress = culture.FormatFixed(activeQuestProgress_, 0);
  const std::string goal = culture.FormatFloat(GetQuestGoal(activeQuestType_));
  switch (activeQuestType_) {
    case QuestType::WatchAds:
      return fmt::format("Watch ads {0}/{1}", progress, goal);
    case QuestType::SpawnAnyUnit:
      return fmt::format("Spawn units {0}/{1}", progress, goal);
    case QuestType::SpawnSpecificUnit:
      return fmt::format("Spawn {0} {1}/{2}", SpecificUnitName(specificUnitIndex_), progress, goal);
    case QuestType::KillEnemy:
      return fmt::format("Kill enemies {0}/{1}", progress, goal);
    case QuestType::CollectCoins:
      return fmt::format("Collect coins {0}/{1}", progress, goal);
    case QuestType::SpendFood:
      return fmt::format("Spend food {0}/{1}", progress, goal);
    case QuestType::None:
      break;
  }
  return "";
}

double QuestsManager::HoursSincePause() const {
  SaveData* save = CurrentSave();
  if (!save) return 0;
  // Despite being const, this method can lead to a file write: when the stamp cannot be used, the
  // wait restarts and the save is written.
  const SavedTime::Waited waited = SavedTime::SinceStart(save->DailyQuestsCompleteTime);
  if (waited.restarted) {
    engine::Log::Error("quests pause time unreadable or ahead of the clock: the pause restarts");
    // At once: a reload before the next write would find the old stamp and start over again.
    if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
  }
  const double hours = waited.seconds / 60 / 60;
  engine::Log::Info("Time from complete prev quests: {0}h",
                    engine::Culture::Current().FormatFloat(static_cast<float>(hours)));
  return hours;
}

bool QuestsManager::Paused() const {
  const SaveData* save = CurrentSave();
  // An empty stamp means that no pause was started. It is tested first so that HoursSincePause
  // does not treat it as unreadable and start one. An old stamp needs no clearing, because it
  // simply counts more than kPauseHours.
  return save && !save->DailyQuestsCompleteTime.empty() && HoursSincePause() < kPauseHours;
}

void QuestsManager::Init() {
  // The enabled flag has to be right before this call, since EnableQuests alone does not load a
  // quest.
  if (questsEnable_ && !Paused()) {
    LoadQuests();
    return;
  }
  // Off, or still paused: the saved quest stays untouched in the record until a later start.
  // The counters are read all the same: an evolution writes the state back, which must be the
  // saved one, or it would wipe the day's rewards (and with them the pause) and the sequence's
  // place.
  ReadSavedCounters();
  // Enabled quests reach this line only when Paused() was true, so the flag alone tells a pause
  // from quests that are switched off.
  paused_ = questsEnable_;
  activeQuestType_ = QuestType::None;
  onQuestUpdated_.Invoke();
}

void QuestsManager::ReadSavedCounters() {
  SaveData* save = CurrentSave();
  if (!save) return;
  // An edited or outdated save must not point outside the sequence or the roster choices.
  const int positions = std::max(1, static_cast<int>(quests.size()));
  // The lower bound of 1 on positions keeps this range valid for an empty sequence; with 0
  // positions the upper limit would be -1, below the lower one.
  questOrder_ = std::clamp(save->questOrder, 0, positions - 1);
  questCompleteCounter_ = std::max(0, save->questCompleted);
  specificUnitIndex_ = std::clamp(save->specificUnitIndex, 0, kSpecificUnitChoices - 1);
  dailyCompletedQuestsCounter_ = std::clamp(save->dailyCompletedQuests, 0, kRewardsPerPause);
  adlessWaited_ = std::clamp(save->adlessQuestSeconds, 0.0f, kAdlessWaitSeconds);
  // The scene before the reload may have waited longer than its last write says.
  const auto before = std::exchange(waitBeforeReload_, std::nullopt);
  // The handed-over seconds count only if order and type match the saved quest. The longer wait
  // wins: 20 s saved and 35 s handed over continue at 35.
  if (before && before->questOrder == save->questOrder &&
      static_cast<int>(before->quest) == save->activeQuest && std::isfinite(before->seconds)) {
    adlessWaited_ = std::max(adlessWaited_, std::clamp(before->seconds, 0.0f, kAdlessWaitSeconds));
    save->adlessQuestSeconds = adlessWaited_;
  }
  // Progress is kept in whole, non-negative steps: 3.7 loads as 3, while a negative or non-finite
  // value loads as 0.
  activeQuestProgress_ = std::isfinite(save->activeQuestProgress)
                             ? std::max(0.0f, std::floor(save->activeQuestProgress))
                             : 0.0f;
}

void QuestsManager::LoadQuests() {
  ReadSavedCounters();
  if (const SaveData* save = CurrentSave())
    activeQuestType_ = static_cast<QuestType>(save->activeQuest);
  // The quest follows from the saved order: SetQuest assigns the type on both of its paths, None
  // during a pause and otherwise the type at questOrder_. The counters must therefore be read
  // first.
  SetQuest();
  // The goal belongs to the quest just set; a progress saved past it (designer data changed)
  // still reads as complete, never beyond.
  activeQuestProgress_ = std::min(activeQuestProgress_, GetQuestGoal(activeQuestType_));
  onQuestUpdated_.Invoke();
}

void QuestsManager::SetQuest() {
  // The stamp is asked again on each change of quest, so a pause that MoveToNextQuest has just
  // started takes effect here.
  if (Paused()) {
    paused_ = true;
    activeQuestType_ = QuestType::None;
    onQuestUpdated_.Invoke();
    return;
  }
  SwitchQuest();
}

void QuestsManager::SwitchQuest() {
  paused_ = false;
  // The type is read at the current order before position 0 is moved on to 1.
  activeQuestType_ = QuestAtOrder(questOrder_);
  // The first position only starts the sequence: the second asks for the same quest.
  if (questOrder_ == 0) questOrder_ = 1;
}

void QuestsManager::QuestStepComplete(float value) {
  if (activeQuestType_ == QuestType::None || !std::isfinite(value) || InZombieBattle()) return;
  const float goal = GetQuestGoal(activeQuestType_);
  // Clamped to the goal and then rounded down. With goal 10, progress 9 plus 4 gives 10; progress
  // 3 plus 0.6 stays at 3, and the fraction is not carried over to the next step.
  activeQuestProgress_ = std::floor(std::clamp(activeQuestProgress_ + value, 0.0f, goal));
  onQuestUpdated_.Invoke();
  // Further steps on a finished quest pass this test again, so the tutorial event can be raised
  // more than once for one quest.
  if (activeQuestProgress_ >= goal)
    TutorialEvents::StepDone().Invoke(TutorialStepType::FinishDailyQuest);
  if (SaveData* save = CurrentSave()) save->activeQuestProgress = activeQuestProgress_;
}

void QuestsManager::QuestCompleteReward() {
  if (activeQuestType_ == QuestType::None || !IsActiveQuestComplete()) return;
  // Quest and reward are looked up before MoveToNextQuest, which replaces the active type and sets
  // the progress to 0.
  const QuestScriptable* quest = GetQuest(activeQuestType_);
  const int reward = quest ? static_cast<int>(quest->Reward) : 0;
  MoveToNextQuest(activeQuestType_);
  // The record holds the collected quest and the tutorial's step before the crystals' change
  // writes the file, so a crash right after neither pays the quest twice nor asks for it again.
  TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtQuestReward);
  if (CurrencyManager* currency = CurrencyManager::Instance())
    currency->SetCrystalsCount(SaturatingAdd(currency->CrystalsCount(), reward));
  RewardEvents::CrystalsGranted().Invoke();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  // The count already includes the quest just collected.
  AnalyticsManager::CustomEvent("quest-complete", {{"count", questCompleteCounter_}}, false);
}

void QuestsManager::MoveToNextQuest(QuestType completed) {
  const SaveData* save = CurrentSave();
  adlessWaited_ = 0;
  questCompleteCounter_ += 1;
  questOrder_ = NextQuestOrder(questOrder_, static_cast<int>(quests.size()));
  // Counted on from the saved value, not from the member.
  dailyCompletedQuestsCounter_ = (save ? save->dailyCompletedQuests : 0) + 1;
  activeQuestProgress_ = 0;
  // The choice moves on only after a specific-unit quest and wraps at the end: with three choices
  // it runs 0, 1, 2, 0.
  if (completed == QuestType::SpawnSpecificUnit)
    specificUnitIndex_ =
        specificUnitIndex_ >= kSpecificUnitChoices - 1 ? 0 : specificUnitIndex_ + 1;
  // Has to come before SetQuest, which reads the new stamp and then leaves no quest active.
  // SaveQuests at the end stores the outcome of both.
  if (dailyCompletedQuestsCounter_ >= kRewardsPerPause) StartPause();
  SetQuest();
  onQuestUpdated_.Invoke();
  SaveQuests();
}

void QuestsManager::StartPause() {
  // Back to zero, so that a full set of rewards can be earned after the pause.
  dailyCompletedQuestsCounter_ = 0;
  activeQuestType_ = QuestType::None;
  if (SaveData* save = CurrentSave()) save->DailyQuestsCompleteTime = SavedTime::StampNow();
}

// Copies the state into the record in memory only; the file is written by whoever calls SaveData
// next.
void QuestsManager::SaveQuests() {
  SaveData* save = CurrentSave();
  if (!save) return;
  save->activeQuest = static_cast<int>(activeQuestType_);
  save->questOrder = questOrder_;
  save->questCompleted = questCompleteCounter_;
  save->specificUnitIndex = specificUnitIndex_;
  save->dailyCompletedQuests = dailyCompletedQuestsCounter_;
  save->activeQuestProgress = activeQuestProgress_;
  save->adlessQuestSeconds = adlessWaited_;
}

void QuestsManager::ResetQuests() {
  // Nothing is set back: the quest, its progress and the counters survive an evolution or a
  // timeline reset. Since the members overwrite the record, they must hold the saved values by
  // then, which is why Init reads the counters even when no quest starts.
  SaveQuests();
}

void QuestsManager::EnableQuests() {
  questsEnable_ = true;
  onQuestUpdated_.Invoke();
}

void QuestsManager::DisableQuests() {
  // The active type and its progress stay in place; steps stop counting because IsAnyQuestActive
  // tests this flag.
  questsEnable_ = false;
  onQuestUpdated_.Invoke();
}

void QuestsManager::ShowFinger() {
  if (tutorialFinger) tutorialFinger->SetActive(true);
}

void QuestsManager::HideFinger() {
  if (tutorialFinger) tutorialFinger->SetActive(false);
}

}  // namespace game
