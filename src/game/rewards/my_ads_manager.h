#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/core/game_manager.h"

namespace game {

class AnalyticsSink;
struct SaveData;

// The game's rules for rewarded ads: the one way they are shown, their rewards, the free-crystals
// allowance with its reload timer, and the permanent speed boost (battles run at 1.5 times normal
// speed). Lives for the whole run and keeps its fields across scene loads; Init runs again after
// every load.
class MyAdsManager : public engine::PersistentSingleton<MyAdsManager> {
 public:
  // Crystals granted by one free-crystals ad.
  static constexpr int kFreeCrystalsReward = 100;
  static constexpr float kBattleTimeScale = GameManager::kBattleTimeScale;
  // A later start refills the allowance once this many hours have passed since the last
  // free-crystals ad, whatever freeCrystalsReloadTime is.
  static constexpr double kReplanishHours = 8.0;

  // Full reload time in seconds. Taken, with the allowance, from the scene settings; the scene
  // may set others before the manager wakes.
  float freeCrystalsReloadTime = 28800;
  void SetMaxFreeCrystalsAds(int value) { maxFreeCrystalsAds_ = value; }

  // Seconds until the free-crystals allowance refills; runs only while the allowance is 0.
  float crystalsReloadTimer() const { return crystalsReloadTimer_; }
  // Free-crystal ads left.
  int currentFreeCrystalsAds() const { return currentFreeCrystalsAds_; }
  // The allowance after a refill.
  int maxFreeCrystalsAds() const { return maxFreeCrystalsAds_; }
  // Free-crystal ads watched, all time.
  int freeCrystalsAdsWatchCount() const { return freeCrystalsAdsWatchCount_; }
  // The food boost was taken since the last Init.
  bool foodBoostWatched() const { return foodBoostWatched_; }
  // Offer the food boost whatever the battle count (the previous battle took it).
  bool foodForce() const { return foodForce_; }
  bool inited() const { return inited_; }
  const std::string& rewardPlacement() const { return rewardPlacement_; }

  // Takes the scene settings and the second analytics service's file from the configuration.
  // Out of line: the sink's type is only declared here.
  MyAdsManager();
  ~MyAdsManager() override;

  // Class-wide and always true: the speed boost never ends.
  static inline bool SpeedBoostActive = true;
  // Raised at the end of every Init.
  static engine::Event<>& OnInited() { return onInited_; }
  // Raised after the reward of every completed rewarded ad.
  static engine::Event<>& OnRVWatched() { return onRVWatched_; }
  // Every rewarded ad that ends, before its reward; true when it was watched to the end. The
  // daily quests hear it (the ad wait, the WatchAds quest).
  static engine::Event<bool>& OnAdFinished() { return onAdFinished_; }

  // A rewarded ad is loaded.
  bool RewardedAdsReady() const;
  // Half the food made per minute, rounded to the nearest whole number, halves to even.
  int AdsFoodBoostValue() const;
  bool FoodBoostAvailable() const;
  // Only decides whether the speed-boost indicator is shown.
  bool SpeedBoostAvailable() const;
  int FreeCrystalsAdsCount() const { return currentFreeCrystalsAds_; }
  int MaxFreeCrystalsAdsCount() const { return maxFreeCrystalsAds_; }
  bool FreeCrystalsAvailable() const;
  float FreeCrystalsReloadTimeLeft() const { return crystalsReloadTimer_; }

  // Runs again after every scene load.
  void Init();
  // rewardedAction runs only when the ad reports a completed view; a request while no ad is
  // loaded is never answered. placement names the offer in analytics. Replaces any pending one.
  void ShowRewarded(std::function<void()> rewardedAction, const std::string& placement);
  // The facade's report of the end of the ad: true for a completed view.
  void OnFinishAds(bool Success);
  void FoodBoostReward();
  void FreeCrystalsReward();
  // Refills the free-crystals allowance.
  void ReplanishAds();
  // Sends "ads_events" with {name: 1} to the second analytics service.
  void AnalyticsProgress(const std::string& name);

  // The second analytics service (the one of the paid impressions).
  void SetAdsEventsSink(std::unique_ptr<AnalyticsSink> sink);

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  // Starts the reload timer, or refills, from the time of the last free-crystals ad.
  void ResumeReload(SaveData* save);

  int maxFreeCrystalsAds_ = 2;
  float crystalsReloadTimer_ = 0;
  int currentFreeCrystalsAds_ = 0;
  int freeCrystalsAdsWatchCount_ = 0;
  bool foodBoostWatched_ = false;
  bool foodForce_ = false;
  bool inited_ = false;
  std::function<void()> rewardAction_;
  std::string rewardPlacement_;
  std::unique_ptr<AnalyticsSink> adsEventsSink_;
  engine::Subscription dump_;

  static inline engine::Event<> onInited_;
  static inline engine::Event<> onRVWatched_;
  static inline engine::Event<bool> onAdFinished_;
};

}  // namespace game
