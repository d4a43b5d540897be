#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "game/core/game_manager_links.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct CoreScriptable;
class RateUs;
class SettingsWindow;

// The spine of a scene load: frame rate, start-up of every manager once the ad facade is ready,
// the loading screen, pause and time scale, play time, the rating prompt and scene reloads. What
// it needs from the subsystems above core (the start-up order among them) comes through links,
// which the scene sets before the manager starts.
class GameManager : public engine::Singleton<GameManager> {
 public:
  static constexpr int kFrameRate = 60;
  // The time scale of a running battle; the ad rules apply it, the physics step follows it.
  static constexpr float kBattleTimeScale = 1.5f;
  // How long start-up waits for the ad facade before the game goes on without rewarded ads.
  static constexpr float kAdsWaitLimit = 10.0f;

  // Raised when the loading screen has left the screen.
  engine::Event<>& OnLoadEnd() { return onLoadEnd_; }
  // Raised as ReloadScene asks for the reload, while the old scene still runs: what it hands the
  // next scene is written then.
  static engine::Event<>& OnSceneReload() { return onSceneReload_; }

  CoreScriptable* CoreSettings = nullptr;
  engine::Ref<engine::Transform> loadingWindow;
  engine::Ref<engine::Text> loadProgressTxt;
  engine::Ref<RateUs> rateUsWindow;
  engine::Ref<SettingsWindow> settingsWindow;
  engine::Ref<engine::Button> settingsBtn;

  // Survive scene reloads: the menu plays its reward particles after the next load.
  static inline bool CollectCoins = false;
  static inline bool CollectCrystals = false;

  float CurrentTimeScale = 1;

  GameManagerLinks links;

  void GameStart();
  engine::Routine WaitForAdsManagerInit();
  void ShowLoading();
  engine::Routine LoadCoroutine();
  void ShowRateUs();
  void RateUsAction() {}
  void GamePause() { paused = true; }
  void GameUnpause() { paused = false; }
  bool IsPaused() const { return paused; }
  void ReloadScene();
  // A start of the game, unlike a reload, has had the loading screen up since launch: the time
  // the last run stamped on its reload is from a clock that has started again.
  static void LoadingShownSinceLaunch() { loadingShownAt_ = 0; }
  void OpenSettings();
  void SendPlayTimeEvent();
  double PlayTime() const { return playTime; }
  bool LoadFinished() const { return loadFinished_; }

 protected:
  void OnAwake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  void RegisterDumpMembers();
  // Seconds the loading screen has been up: since launch at the first load, since the reload
  // after that.
  static float LoadingShownFor();

  // When the last reload put the loading screen up, in Time::realtimeSinceStartup.
  static inline double loadingShownAt_ = 0;

  static inline engine::Event<> onSceneReload_;
  engine::Event<> onLoadEnd_;
  std::vector<engine::Subscription> dumpMembers_;
  double playTime = 0;
  bool paused = false;
  bool loadFinished_ = false;
  bool managersReady_ = false;
};

}  // namespace game
