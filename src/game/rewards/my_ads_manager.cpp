/*
 * Runs the rewarded-ad offers: free crystals with a limited allowance and a reload wait, a food
 * boost, and the battle's speed. ShowRewarded stores the reward and its placement, and OnFinishAds
 * pays it when the ad ends with success. Init must come first, since it loads the allowance from
 * the save and Update does nothing before it. While the allowance is used up, Update counts the
 * reload timer down and then refills it; the saved watch time lets ResumeReload pick that wait up
 * again.
 */
#include "game/rewards/my_ads_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/automation/dump_registry.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "game/battle/battle_field.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/enums.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/reward_events.h"
#include "game/core/saturating_math.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/analytics_sink.h"
#include "game/services/local_analytics_sink.h"

namespace game {

namespace {

// Points into the current mode's own data, so the result is null without a mode and should be
// fetched anew for each use rather than kept.
GameModeLevelData* CurrentLevelData() {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  return mode ? &mode->LevelData : nullptr;
}

bool BattleStarted() {
  const GameModeLevelData* level = CurrentLevelData();
  return level && level->BattleStart;
}

}  // namespace

MyAdsManager::MyAdsManager() {
  const RewardAdSettings& settings = CurrentConfig().scene.rewardAds;
  freeCrystalsReloadTime = settings.freeCrystalsReloadTime;
  maxFreeCrystalsAds_ = settings.maxFreeCrystalsAds;
  const std::string& fileName = CurrentConfig().services.analytics.adsEventsFileName;
  // With no file name there is no sink, and AnalyticsProgress then logs and drops its events.
  if (!fileName.empty()) adsEventsSink_ = std::make_unique<LocalAnalyticsSink>(fileName);
}

// Defined where the sink type is complete, which unique_ptr needs in order to delete it.
MyAdsManager::~MyAdsManager() = default;

void MyAdsManager::OnAwake() {
  dump_ = engine::DumpRegistry::Add("ads", [this] {
    return nlohmann::ordered_json{{"currentFreeCrystalsAds", currentFreeCrystalsAds_},
                                  {"maxFreeCrystalsAds", maxFreeCrystalsAds_},
                                  {"crystalsReloadTimer", crystalsReloadTimer_},
                                  {"freeCrystalsAdsWatchCount", freeCrystalsAdsWatchCount_},
                                  {"foodBoostWatched", foodBoostWatched_},
                                  {"foodForce", foodForce_},
                                  {"timeScale", engine::Time::timeScale()}};
  });
}

void MyAdsManager::SetAdsEventsSink(std::unique_ptr<AnalyticsSink> sink) {
  adsEventsSink_ = std::move(sink);
}

bool MyAdsManager::RewardedAdsReady() const {
  return AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED);
}

// Half a minute's worth of food at the current rate. At 0.25 food per second that is 7.5, rounded
// to 8; at 0.75 it is 22.5, rounded to 22.
int MyAdsManager::AdsFoodBoostValue() const {
  const float perMinute = FoodGenerator::FoodPerSecond() * 60;
  // The default rounding mode sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int>(std::nearbyint(perMinute * 0.5f));
}

// Hidden in an age's early battles, up to a count of 2, unless foodForce_ lifts that limit. A
// boost already watched hides it either way.
bool MyAdsManager::FoodBoostAvailable() const {
  const bool earlyInAge = level::AgeBattleCount() <= 2;
  return RewardedAdsReady() && !foodBoostWatched_ && (foodForce_ || !earlyInAge);
}

bool MyAdsManager::SpeedBoostAvailable() const {
  return RewardedAdsReady() && level::BattleCount() > 1;
}

bool MyAdsManager::FreeCrystalsAvailable() const {
  return currentFreeCrystalsAds_ > 0;
}

void MyAdsManager::Init() {
  inited_ = true;
  SaveData* save = CurrentSave();
  if (save) {
    currentFreeCrystalsAds_ = save->freeCrystalsAdsCount;
    freeCrystalsAdsWatchCount_ = save->freeCrystalsWatchCount;
  }
  SpeedBoostActive = true;
  // One step does two things: a boost watched before this Init forces the offer now, even early in
  // an age, and the watched mark is cleared so the offer can show again.
  foodForce_ = std::exchange(foodBoostWatched_, false);
  // Below 0 (an edited save) would never reload again: it counts as used up.
  if (currentFreeCrystalsAds_ <= 0) ResumeReload(save);
  // Raised last, so listeners find the allowance and the timer already set.
  onInited_.Invoke();
}

// Decides how much of the reload wait is left. Without a save or a watch time there is nothing to
// measure from, so the allowance is refilled at once.
void MyAdsManager::ResumeReload(SaveData* save) {
  if (!save || save->freeCrystalsWatchTime.empty()) {
    ReplanishAds();
    return;
  }
  const SavedTime::Waited waited = SavedTime::SinceStart(save->freeCrystalsWatchTime);
  if (waited.restarted) {
    engine::Log::Error(
        "free crystals watch time unreadable or ahead of the clock: the wait restarts");
    // At once: a reload before the next write would find the old stamp and start over again.
    if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
  }
  // Seconds to hours, for the log and the comparison below: 5400 seconds are 1.5 hours.
  const double hours = waited.seconds / 60 / 60;
  engine::Log::Info("Time from replanished ads: {0}h",
                    engine::Culture::Current().FormatFloat(static_cast<float>(hours)));
  if (hours >= kReplanishHours) {
    ReplanishAds();
    return;
  }
  // The timer runs in seconds, so 600 seconds already waited shorten it by 600. Should the rest
  // come out at 0 or below, the next Update refills the allowance.
  crystalsReloadTimer_ = freeCrystalsReloadTime - static_cast<float>(waited.seconds);
}

void MyAdsManager::Update() {
  if (!inited_) return;
  SpeedBoostActive = true;
  if (GameManager* game = GameManager::Instance())
    game->CurrentTimeScale = BattleStarted() ? kBattleTimeScale : 1.0f;
  // The timer runs only while no view is left.
  if (currentFreeCrystalsAds_ > 0) return;
  crystalsReloadTimer_ -= engine::Time::deltaTime();
  if (crystalsReloadTimer_ <= 0) {
    crystalsReloadTimer_ = 0;
    ReplanishAds();
  }
}

// Updates the save record in memory; the file is not written here.
void MyAdsManager::ReplanishAds() {
  currentFreeCrystalsAds_ = maxFreeCrystalsAds_;
  if (SaveData* save = CurrentSave()) save->freeCrystalsAdsCount = currentFreeCrystalsAds_;
}

void MyAdsManager::ShowRewarded(std::function<void()> rewardedAction,
                                const std::string& placement) {
  // Only one reward is held at a time: a new call replaces the stored action and placement. Both
  // are set before the ad is requested, so even an immediate callback would find them.
  rewardAction_ = std::move(rewardedAction);
  rewardPlacement_ = placement;
  // The facade calls back only while this object exists, so capturing this is safe.
  AdsManager::ShowRewarded(
      this, [this](bool success) { OnFinishAds(success); }, placement);
}

void MyAdsManager::OnFinishAds(bool Success) {
  // Raised for failed ads too, and before any reward is paid; everything after the next line is
  // for watched ads only.
  onAdFinished_.Invoke(Success);
  if (!Success) return;
  if (rewardAction_) {
    // A copy: the reward may start the next ad, which replaces the stored one.
    auto reward = rewardAction_;
    reward();
  }
  onRVWatched_.Invoke();
  AnalyticsProgress(rewardPlacement_);
}

void MyAdsManager::AnalyticsProgress(const std::string& name) {
  if (!adsEventsSink_) {
    engine::Log::Info("[Tambrel] second analytics service missing, event dropped: ads_events");
    return;
  }
  // The placement name is the key, so each watched ad is sent as a count of 1 under its own
  // placement.
  adsEventsSink_->Send("ads_events", nlohmann::ordered_json{{name, 1}});
}

void MyAdsManager::FoodBoostReward() {
  const GameModeLevelData* level = CurrentLevelData();
  if (level && level->BattleField)
    level->BattleField->IncreaseFoodCount(static_cast<float>(AdsFoodBoostValue()));
  // The forced offer is used up, and the watched mark hides the boost until the next Init turns it
  // into a new forced offer.
  foodForce_ = false;
  foodBoostWatched_ = true;
}

// With 2 views left this leaves 1 and no timer; with 1 left it reaches 0 and starts the full wait;
// at 0 the count and the timer stay as they are.
void MyAdsManager::FreeCrystalsReward() {
  freeCrystalsAdsWatchCount_ += 1;
  // A view that ends after the allowance ran out still pays, but must not push it below 0,
  // where it would never reload.
  if (currentFreeCrystalsAds_ > 0 && --currentFreeCrystalsAds_ == 0)
    crystalsReloadTimer_ = freeCrystalsReloadTime;
  // The record is complete before the crystals' change writes the file, so a crash after the
  // reward cannot hand the same ad out again.
  if (SaveData* save = CurrentSave()) {
    save->freeCrystalsAdsCount = currentFreeCrystalsAds_;
    save->freeCrystalsWatchCount = freeCrystalsAdsWatchCount_;
    // Stamped at each view, not just the last of the allowance, so ResumeReload measures from the
    // latest one.
    save->freeCrystalsWatchTime = SavedTime::StampNow();
  }
  if (CurrencyManager* currency = CurrencyManager::Instance())
    currency->SetCrystalsCount(SaturatingAdd(currency->CrystalsCount(), kFreeCrystalsReward));
  RewardEvents::CrystalsGranted().Invoke();
  AnalyticsManager::CustomEvent("free-crystals", {{"watch-count", freeCrystalsAdsWatchCount_}},
                                false);
}

}  // namespace game
