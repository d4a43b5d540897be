/*
 * Creates the long-lived service objects from the configuration and the launch options, then the
 * loader, then the loading screen. Analytics components share one object and advertising
 * components another. The simulated ad network's state makes a round trip through storage: it is
 * read once while the network is configured and written again through a callback whenever the
 * network reports a change.
 */
#include "game/scene/bootstrap_scene.h"

#include <cstdint>

#include <string>

#include <optional>

#include <charconv>

#include "engine/automation/launch_options.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/loader.h"
#include "game/scene/ad_overlay_builder.h"
#include "game/scene/loading_screen_builder.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/app_lovin_comp.h"
#include "game/services/app_metrica_comp.h"
#include "game/services/apps_flyer_comp.h"
#include "game/services/firebase_comp.h"
#include "game/services/simulated_ad_network.h"

namespace game {

namespace {

// Reading and writing share this name; changing it makes the next run start without the saved
// state.
constexpr std::string_view kNetworkStateFile = "ad-network-state";

// "" when there is none, or it cannot be read: the draws then start from the seed.
std::string SavedNetworkState() {
  if (!engine::Storage::Exists(kNetworkStateFile)) return "";
  engine::Result<std::string> text = engine::Storage::Read(kNetworkStateFile);
  return text ? *text : "";
}

// A failed write is logged and not reported to the caller, so the game carries on.
void SaveNetworkState(const std::string& state) {
  if (engine::Result<void> saved = engine::Storage::WriteAtomic(kNetworkStateFile, state); !saved) {
    engine::Log::Error("cannot keep the ad network's state: {}", saved.Error());
  }
}

}  // namespace

void BuildBootstrapScene() {
  GameManager::LoadingShownSinceLaunch();
  const ServicesSettings& services = CurrentConfig().services;
  auto* analyticsObject = engine::GameObject::Create("AnalyticsManager");
  auto* analytics = analyticsObject->AddComponent<AnalyticsManager>();
  // The settings go into public fields, so they can only be filled in once AddComponent has
  // returned the component.
  analytics->bUseAutoInit = services.analytics.bUseAutoInit;
  analytics->bSubscribeOnStart = services.analytics.bSubscribeOnStart;
  auto* metrica = analyticsObject->AddComponent<AppMetricaComp>();
  metrica->bSendAdRevenue = services.analytics.bSendAdRevenue;
  metrica->bSendLatencyEvents = services.analytics.bSendLatencyEvents;
  metrica->bLogEventsOnDevice = services.analytics.bLogEventsOnDevice;
  analyticsObject->AddComponent<FirebaseComp>();
  analyticsObject->AddComponent<AppsFlyerComp>();

  auto* adsObject = engine::GameObject::Create("AdsManager");
  auto* network = adsObject->AddComponent<SimulatedAdNetwork>();
  const engine::LaunchOptions& launch = engine::LaunchOptions::Get();
  // The overlay builder is passed as a function, not called here, so the network decides when an
  // overlay is built.
  network->Configure(services.network, launch.adsMode, BuildAdOverlay, SavedNetworkState(),
                     SimulatedAdNetwork::StartSeed(services.network, launch.window, launch.seed));
  // Hooked up after Configure, so restoring the saved state cannot trigger a write through this
  // callback.
  network->onStateChanged = SaveNetworkState;
  adsObject->AddComponent<AppLovinComp>();
  // Added last, so the network and the AppLovinComp are already on the object when Init runs.
  adsObject->AddComponent<AdsManager>()->Init(services.ads);

  // The loader comes after both service objects, so they exist before it does.
  engine::GameObject::Create("Loader")->AddComponent<Loader>();
  // The player sees the loading screen from the first frame on, while "Game" is built behind
  // it; the scene "Game" brings its own, drawn in the same place.
  BuildLoadingScreen();
}

}  // namespace game
