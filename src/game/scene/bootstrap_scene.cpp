#include "game/scene/bootstrap_scene.h"

#include <memory>

#include "engine/automation/launch_options.h"
#include "engine/scene/game_object.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/core/loader.h"
#include "game/scene/loading_screen_builder.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/local_analytics_sink.h"
#include "game/services/simulated_ad_network.h"

namespace game {

void BuildBootstrapScene() {
  const ServicesSettings& services = CurrentConfig().services;
  auto* analyticsObject = engine::GameObject::Create("AnalyticsManager");
  auto* analytics = analyticsObject->AddComponent<AnalyticsManager>();
  analytics->SetSink(std::make_unique<LocalAnalyticsSink>(services.analytics.fileName));

  auto* adsObject = engine::GameObject::Create("AdsManager");
  auto* network = adsObject->AddComponent<SimulatedAdNetwork>();
  auto* ads = adsObject->AddComponent<AdsManager>();
  ads->Init(network);
  network->Init(services.ads, engine::LaunchOptions::Get().adsMode);

  engine::GameObject::Create("Loader")->AddComponent<Loader>();
  // The player sees the loading screen from the first frame on, while "Game" is built behind
  // it; the scene "Game" brings its own, drawn in the same place.
  BuildLoadingScreen();
}

}  // namespace game
