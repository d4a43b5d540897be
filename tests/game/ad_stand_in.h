#pragma once

#include "engine/automation/launch_options.h"
#include "engine/scene/game_object.h"
#include "game/core/services_settings.h"
#include "game/scene/ad_overlay_builder.h"
#include "game/services/ads_manager.h"
#include "game/services/app_lovin_comp.h"
#include "game/services/simulated_ad_network.h"

namespace game_test {

constexpr const char* kTestRewardedUnit = "test-rewarded";

// The glue's settings with a well-formed key and a unit the test network knows.
inline game::MAXCustomSettings TestAdSettings() {
  game::MAXCustomSettings settings;
  settings.APPLOVIN_SDK_KEY = std::string(86, 'k');
  settings.RewardedID = kTestRewardedUnit;
  return settings;
}

// A network that fills every load from one paying source after a fixed latency.
inline game::AdNetworkSettings TestNetwork(float initDelay, float loadLatency, float adLength) {
  game::AdNetworkSettings network;
  network.initDelay = initDelay;
  network.loadLatencyMin = network.loadLatencyMax = loadLatency;
  network.adLength = adLength;
  network.adUnits = {kTestRewardedUnit};
  network.sources = {{"TestSource", 0.01f, 1}};
  return network;
}

// The ad facade, its glue and the SDK stand-in on one object, as the bootstrap scene builds them.
inline game::SimulatedAdNetwork* CreateAds(
    const game::AdNetworkSettings& network, engine::AdsMode mode,
    const game::MAXCustomSettings& settings = TestAdSettings()) {
  auto* object = engine::GameObject::Create("AdsManager");
  auto* sdk = object->AddComponent<game::SimulatedAdNetwork>();
  sdk->Configure(network, mode, game::BuildAdOverlay);
  object->AddComponent<game::AppLovinComp>();
  object->AddComponent<game::AdsManager>()->Init(settings);
  return sdk;
}

}  // namespace game_test
