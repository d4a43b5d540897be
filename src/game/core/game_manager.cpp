#include "game/core/game_manager.h"

#include <fmt/format.h>

#include "engine/automation/dump_registry.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/platform/json_text.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/core_scriptable.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"

namespace game {

namespace {

constexpr float kLoadStep = 0.2f;
constexpr float kLoadingExitY = 4000;
constexpr float kLoadingExitDuration = 0.5f;
constexpr float kPlayTimeInterval = 60;
constexpr float kRateUsHours = 72;
constexpr int kRateUsBattles = 3;

void SetProgress(const engine::Ref<engine::Text>& text, int percent) {
  if (text) text->SetText(fmt::format("{0}%", percent));
}

template <typename Link, typename... Args>
void Call(const Link& link, Args... args) {
  if (link) link(args...);
}

}  // namespace

void GameManager::OnAwake() {
  engine::Time::SetTargetFrameRate(kFrameRate);
  // One physics step for every frame of a battle, which runs sped up: steps of a frame's length
  // would come one and two to a frame by turns, and bodies would judder.
  engine::Time::SetFixedDeltaTime(kBattleTimeScale / kFrameRate);
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  RegisterDumpMembers();
}

void GameManager::RegisterDumpMembers() {
  using Json = nlohmann::ordered_json;
  dumpMembers_.push_back(engine::DumpRegistry::Add(
      "scene", [] { return Json(engine::SceneManager::GetActiveScene()->name()); }));
  dumpMembers_.push_back(engine::DumpRegistry::Add("save", [] {
    SaveManager* saves = SaveManager::Instance();
    return saves ? Json::parse(saves->GameData().ToJson()) : Json();
  }));
  dumpMembers_.push_back(engine::DumpRegistry::Add(
      "prefs", [] { return engine::JsonText::Ordered(engine::Preferences::Snapshot()); }));
  dumpMembers_.push_back(engine::DumpRegistry::Add("playTime", [this] { return Json(playTime); }));
}

void GameManager::Start() {
  if (settingsBtn) {
    settingsBtn->onClick.RemoveAllListeners();
    settingsBtn->onClick.AddListener([this] { OpenSettings(); });
    settingsBtn->onClick.AddListener([this] { Call(links.clickSound); });
  }
  ShowLoading();
  InvokeRepeating([this] { SendPlayTimeEvent(); }, kPlayTimeInterval, kPlayTimeInterval);
}

void GameManager::Update() {
  playTime += engine::Time::deltaTime();
  engine::Time::SetTimeScale(paused ? 0 : CurrentTimeScale);
}

void GameManager::GameStart() {
  // The loading screen keeps its pace while the ad facade starts, so the one wait hides the other.
  StartRoutine(WaitForAdsManagerInit());
  StartRoutine(LoadCoroutine());
}

float GameManager::LoadingShownFor() {
  return static_cast<float>(engine::Time::realtimeSinceStartup() - loadingShownAt_);
}

engine::Routine GameManager::WaitForAdsManagerInit() {
  // Waiting without a limit would lock out a device whose ad service never starts.
  float waited = 0;
  while (links.adsReady && !links.adsReady()) {
    if (waited >= kAdsWaitLimit) {
      // Rewarded ads come later, from the moment the service has loaded one.
      engine::Log::Error("ads manager not ready after {} s; starting without rewarded ads",
                         kAdsWaitLimit);
      break;
    }
    co_await engine::NextFrame();
    waited += engine::Time::unscaledDeltaTime();
  }
  Call(links.initManagers);
  managersReady_ = true;
}

void GameManager::ShowLoading() {
  if (!loadingWindow) return;
  loadingWindow->gameObject()->SetActive(true);
  if (auto* fitter = loadingWindow->GetComponent<engine::AspectRatioFitter>())
    fitter->SetEnabled(true);
  SetProgress(loadProgressTxt, 0);
}

engine::Routine GameManager::LoadCoroutine() {
  // Each step comes when the loading screen has been up that long, so the time start-up took
  // before the first frame counts too; it stays at 0 % until the managers are up.
  const auto shownFor = [](float seconds) {
    return engine::WaitUntil([seconds] { return LoadingShownFor() >= seconds; });
  };
  SetProgress(loadProgressTxt, 0);
  co_await shownFor(2 * kLoadStep);
  co_await engine::WaitUntil([this] { return managersReady_; });
  SetProgress(loadProgressTxt, 50);
  co_await shownFor(3 * kLoadStep);
  SetProgress(loadProgressTxt, 100);
  if (!loadingWindow) co_return;
  if (auto* fitter = loadingWindow->GetComponent<engine::AspectRatioFitter>())
    fitter->SetEnabled(false);
  glm::vec3 out = loadingWindow->position();
  out.y = kLoadingExitY;
  engine::Tweens::Move(loadingWindow.Get(), out, kLoadingExitDuration)
      .SetEase(engine::Ease::InCubic)
      .OnComplete([this] {
        if (loadingWindow) loadingWindow->gameObject()->SetActive(false);
        loadFinished_ = true;
        onLoadEnd_.Invoke();
        ShowRateUs();
      });
}

void GameManager::ShowRateUs() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves || !links.battlesStarted) return;
  auto& data = saves->GameData();
  if (data.rated || links.battlesStarted() < kRateUsBattles) return;
  // A new player still being shown the game is not asked to rate it yet.
  if (links.tutorialActive && links.tutorialActive()) return;
  if (!data.rateUsTime.empty()) {
    const float hours = static_cast<float>(SavedTime::HoursSince(data.rateUsTime));
    engine::Log::Info("Time from rate us showed: {0}h",
                      engine::Culture::Current().FormatFloat(hours));
    if (hours < kRateUsHours) return;
  }
  data.rateUsTime = SavedTime::StampNow();
  Call(links.showRateUs);
  data.rated = true;
}

void GameManager::ReloadScene() {
  loadingShownAt_ = engine::Time::realtimeSinceStartup();
  engine::TweenManager::CompleteAll();
  engine::TweenManager::KillAll();
  onSceneReload_.Invoke();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex());
}

void GameManager::OpenSettings() {
  Call(links.showSettings);
}

void GameManager::SendPlayTimeEvent() {
  Call(links.reportPlayTime, playTime);
}

void GameManager::OnApplicationQuit() {
  Singleton::OnApplicationQuit();
  if (!CoreSettings) return;
  // Bought units come back from preferences at the next start; the starting unit stays.
  for (auto& age : CoreSettings->AgeDatas)
    for (size_t i = 1; i < age.unitDatas.size(); ++i) age.unitDatas[i].Bought = false;
}

}  // namespace game
