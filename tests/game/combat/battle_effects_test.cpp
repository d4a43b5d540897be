/*
 * Checks the timing of the effects around a fallen enemy: coins flying to the counter, the death
 * mark, the blood burst and the purse label. The effects are created from the registered templates
 * under a bare canvas, and Run steps whole frames until enough game time has passed. An effect may
 * destroy itself on the way, so the tests hold it through engine::Ref, which turns false once its
 * object is gone. Coins pay through a callback that runs on arrival, so the in-battle count shows
 * when that happened.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/assets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/coin_controller.h"
#include "game/combat/coins_collected_view.h"
#include "game/combat/gui_particle_controller.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/scene/combat_templates.h"
#include "game/scene/combat_widgets.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/scene/widget_factory.h"

namespace game {
namespace {

using namespace widgets;

// Where enemies fall and where the coin counter is, in canvas units.
constexpr glm::vec2 kFallPoint{1200, 420};
constexpr glm::vec2 kCounterPoint{300, 1020};

// The battle canvas with its units parent, and the coin counter, without the rest of the game.
class BattleEffectsTest : public ::testing::Test {
 protected:
  // The config is read before the templates, which are built from it, and the canvas is made
  // before the objects placed under it.
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Assets::SetRoot(EPOCH_BUILD_ASSETS);
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    RegisterCombatTemplates(Core());
    engine::Transform* canvas = MakeCanvas("Canvas", 0)->transform();
    units = MakeRect("Units", canvas, kStretch, {0, 0}, {0, 0});
    currency = engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    // The offset works out as (300 - 960, 1020 - 540) = (-660, 480).
    currency->coinsPoint =
        MakeRect("CoinsPoint", canvas, {}, kCounterPoint - glm::vec2(960, 540), {0, 0});
  }
  // Templates are held outside the scene, so the shutdown is followed by clearing them.
  void TearDown() override {
    engine::Application::Shutdown();
    Templates::Clear();
  }

  static const CoreScriptable& Core() { return CurrentConfig().core; }

  engine::GameObject* Effect(const std::string& name) {
    engine::GameObject* object = Templates::Instantiate(name, units);
    object->transform()->SetPosition({kFallPoint, 0});
    return object;
  }
  // The payment is made inside the callback, so a coin that never arrives adds nothing.
  CoinController* Coin(int pays) {
    auto* coin = Effect(Core().coinRewardRef)->GetComponent<CoinController>();
    coin->PlayAnimation([this, pays] { currency->AddInBattleCoins(pays); });
    return coin;
  }
  // A coin spends fadeMoveAnimDuration on landing, waits one second, then needs moveAnimDuration
  // to reach the counter.
  static float Arrival(const CoinController& coin) {
    return coin.fadeMoveAnimDuration + 1 + coin.moveAnimDuration;
  }

  // Game seconds, run whole frames; returns the time actually run.
  static float Run(float seconds) {
    // Overshoots by up to one frame. Callers add the returned time to their clock, so the
    // overshoot doesn't build up over several runs.
    float elapsed = 0;
    while (elapsed < seconds) {
      engine::Application::StepFrames(1);
      elapsed += engine::Time::deltaTime();
    }
    return elapsed;
  }

  engine::Transform* units = nullptr;
  CurrencyManager* currency = nullptr;
};

TEST_F(BattleEffectsTest, CoinsPayOnlyWhenTheyReachTheCounterEachOnItsOwn) {
  engine::Ref<CoinController> first = Coin(5);
  const float arrival = Arrival(*first);
  float now = Run(0.3f);
  // Starts about 0.3 s after the first coin and is therefore due about 0.3 s later.
  engine::Ref<CoinController> second = Coin(7);

  // Subtracting now turns a moment on the first coin's clock into the time left to run. This one
  // lies half a second into the wait after landing.
  now += Run(first->fadeMoveAnimDuration + 0.5f - now);
  // Landed and handed over to the counter, still unpaid.
  EXPECT_EQ(first->transform()->parent(), currency->coinsPoint.Get());
  EXPECT_EQ(currency->InBattleCoinsCount(), 0);

  // The two runs stop 0.1 s before and 0.1 s after the first arrival; the second coin is still
  // about 0.2 s away.
  now += Run(arrival - 0.1f - now);
  EXPECT_EQ(currency->InBattleCoinsCount(), 0);
  now += Run(arrival + 0.1f - now);
  EXPECT_EQ(currency->InBattleCoinsCount(), 5);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);

  // Reaches about 0.4 s past the first arrival, so the second coin has paid too: 5 + 7 = 12.
  Run(0.3f);
  EXPECT_EQ(currency->InBattleCoinsCount(), 12);
  EXPECT_FALSE(second);
}

TEST_F(BattleEffectsTest, CoinsLand200AboveOrBelowWhereTheyAppearScatteredByUpTo50) {
  std::vector<engine::Ref<CoinController>> coins;
  for (int seed = 1; seed <= 24; ++seed) {
    // A fixed seed per coin makes the scatter repeatable while still varying it between coins.
    engine::Random::Seed(seed);
    coins.emplace_back(Coin(1));
  }
  // Stops during the one-second wait, when the coins lie still at their landing points.
  Run(coins.front()->fadeMoveAnimDuration + 0.3f);
  int below = 0;
  for (const auto& coin : coins) {
    ASSERT_TRUE(coin);
    const glm::vec3 offset = coin->transform()->position() - glm::vec3(kFallPoint, 0);
    const float drop = offset.y > 0 ? 200.0f : -200.0f;
    // The distance is measured from the point 200 above or below, whichever side the coin is on;
    // the extra 0.01 absorbs rounding.
    EXPECT_LE(glm::length(offset - glm::vec3(0, drop, 0)), 50.01f) << offset.x << ", " << offset.y;
    below += offset.y < 0 ? 1 : 0;
  }
  // Both directions must occur among the 24 seeds.
  EXPECT_GT(below, 0);
  EXPECT_LT(below, static_cast<int>(coins.size()));
}

TEST_F(BattleEffectsTest, ACoinDestroyedOnItsWayNeverPays) {
  engine::Ref<CoinController> coin = Coin(9);
  const float arrival = Arrival(*coin);
  Run(coin->fadeMoveAnimDuration + 0.2f);
  engine::GameObject::Destroy(coin->gameObject());
  // Runs for a full flight time after the destruction, so a payment left pending would show up.
  Run(arrival);
  EXPECT_FALSE(coin);
  EXPECT_EQ(currency->InBattleCoinsCount(), 0);
}

TEST_F(BattleEffectsTest, DeathMarkIsWholeFrom02To104SecondsAndGoneFrom124) {
  engine::Ref<engine::CanvasGroup> mark =
      Effect(Core().DiePlaceFX)->GetComponent<engine::CanvasGroup>();
  struct Sample {
    float time;
    float minAlpha;
    float maxAlpha;
  };
  // The samples sit close to the edges: 0.1 is inside the fade-in, 0.26 just after it, 10.34 just
  // before the fade-out, 11.4 inside it and 12.5 just past its end.
  const Sample samples[] = {{0.1f, 0.01f, 0.99f},  {0.26f, 1, 1}, {5, 1, 1}, {10.34f, 1, 1},
                            {11.4f, 0.01f, 0.99f}, {12.5f, 0, 0}, {30, 0, 0}};
  float now = 0;
  for (const Sample& s : samples) {
    now += Run(s.time - now);
    // The mark only turns transparent: its object must still exist at 30 s.
    ASSERT_TRUE(mark) << s.time;
    EXPECT_GE(mark->alpha(), s.minAlpha) << s.time;
    EXPECT_LE(mark->alpha(), s.maxAlpha) << s.time;
  }
}

TEST_F(BattleEffectsTest, BloodBurstsAndRemovesItselfAfterItsDuration) {
  auto* burst = Effect(Core().BloodUIParticle)->GetComponent<GUIParticleController>();
  burst->Play(true);
  const engine::Ref<engine::ParticleSystem> particles = burst->particle;
  // Read while the particle system exists, since it removes itself later.
  const float duration = particles->settings().duration;
  Run(0.1f);
  EXPECT_GT(particles->particleCount(), 0);
  // The runs end 0.1 s before and 0.1 s after the duration, which brackets the removal.
  Run(duration - 0.2f);
  EXPECT_TRUE(particles);
  Run(0.2f);
  EXPECT_FALSE(particles);
}

TEST_F(BattleEffectsTest, PurseLabelShowsThePlainCountUntilItIsDestroyed) {
  // Taken before the label exists, so the final comparison shows whether the label removed its own
  // listener.
  const size_t listeners = CurrencyManager::OnInGameCoinsChange().ListenerCount();
  CoinsCollectedView* view = BuildCoinsCollectedLabel("Purse", units, {0, 0});
  const engine::Ref<engine::Text> label = view->coinsLabel;
  currency->AddInBattleCoins(3);
  engine::Application::StepFrames(1);
  EXPECT_EQ(label->text(), "3");
  currency->AddInBattleCoins(1231);
  // No frame is stepped after the second payment, so the label has to update from the event
  // itself.
  EXPECT_EQ(label->text(), "1234");

  engine::GameObject::Destroy(view->gameObject());
  // The listener is compared after a frame, which lets the destruction complete.
  engine::Application::StepFrames(1);
  EXPECT_EQ(CurrencyManager::OnInGameCoinsChange().ListenerCount(), listeners);
}

}  // namespace
}  // namespace game
