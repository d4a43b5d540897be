/*
 * Runs a health bar against a real HealthController and reads the result straight from its images
 * and text. The fixture makes a level manager, a canvas and an owner with health; Bar() then
 * builds the bar and steps a frame. The tests set health or deal damage, step time where a fade or
 * a redraw needs it, and compare fill amounts. The battle start event matters for the base bar,
 * whose trail ignores hits until that event has fired.
 */
#include "game/combat/health_bar_view.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/culture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/level_manager.h"
#include "game/combat/health_controller.h"
#include "game/scene/combat_widgets.h"
#include "game/scene/widget_factory.h"

namespace game {
namespace {

using namespace widgets;

class HealthBarViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    // The figures are compared as text, so the culture is fixed before any bar is built and reset
    // in TearDown.
    ASSERT_TRUE(engine::Culture::SetCurrent("en-US").Ok());
    levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    engine::Transform* canvas = MakeCanvas("Canvas", 0)->transform();
    owner = MakeRect("Base", canvas, kCentre, {0, 0}, {0, 0});
    health = owner->gameObject()->AddComponent<HealthController>();
  }
  void TearDown() override {
    engine::Application::Shutdown();
    engine::Culture::ResetCurrent();
  }

  // Health has to be set before this call where a test wants the bar to come up with it, since the
  // frame stepped here already lets the bar start.
  HealthBarView* Bar(const HealthBarLayout& layout) {
    HealthBarView* bar = BuildHealthBar("HealthBar", owner, health, layout);
    engine::Application::StepFrames(1);
    return bar;
  }
  static bool Shown(const HealthBarView& bar) { return bar.slider->activeSelf(); }
  static float Trail(const HealthBarView& bar) { return bar.animationImage->fillAmount(); }

  LevelManager* levels = nullptr;
  engine::Transform* owner = nullptr;
  HealthController* health = nullptr;
};

TEST_F(HealthBarViewTest, TrailingFillShowsTheHealthJustLostThenDrains) {
  health->SetHealth(1500, 1500);
  const HealthBarView& bar = *Bar(UnitHealthBar(true, 100));
  EXPECT_FALSE(Shown(bar));

  // At once the trail stands at the health before the hit, 1500 of 1500; a frame later the main
  // fill shows 1200 / 1500 = 0.8 and the trail is still draining above it.
  health->TakeDamage(300);
  EXPECT_FLOAT_EQ(Trail(bar), 1.0f);
  engine::Application::StepFrames(1);
  EXPECT_TRUE(Shown(bar));
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.8f);
  EXPECT_GT(Trail(bar), 0.8f);

  // A second hit while the trail drains starts it again from the health before that hit.
  health->TakeDamage(300);
  EXPECT_FLOAT_EQ(Trail(bar), 0.8f);
  engine::Application::StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(Trail(bar), 0.0f);
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.6f);

  // Two hits of 300 left 900, so this one takes the last health and the bar hides.
  health->TakeDamage(900);
  engine::Application::StepFrames(1);
  EXPECT_FALSE(Shown(bar));
}

TEST_F(HealthBarViewTest, BaseBarShowsFullHealthAndConnectsWhenTheBattleStarts) {
  health->SetHealth(2000, 2000);
  HealthBarView& bar = *Bar(BaseHealthBar(false));
  EXPECT_TRUE(Shown(bar));
  EXPECT_EQ(bar.healthTxt->text(), "2k");
  // Setting up a battle switches the battlefield off and on before announcing it.
  owner->gameObject()->SetActive(false);
  owner->gameObject()->SetActive(true);

  health->TakeDamage(500);
  // Not connected yet: the hit leaves the trail alone.
  EXPECT_FLOAT_EQ(Trail(bar), 0.0f);
  levels->OnBattleStart().Invoke();
  // The trail starts from the health before this hit, 1500 / 2000 = 0.75, and the main fill ends
  // at 1000 / 2000 = 0.5.
  health->TakeDamage(500);
  EXPECT_FLOAT_EQ(Trail(bar), 0.75f);
  engine::Application::StepFrames(1);
  EXPECT_EQ(bar.healthTxt->text(), "1k");
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.5f);
}

TEST_F(HealthBarViewTest, FiguresFollowEveryChangeAndCatchUpWhenTheBarIsBack) {
  health->SetHealth(1000, 1000);
  HealthBarView& bar = *Bar(BaseHealthBar(false));
  // Set, not hit: no frame needs to pass.
  health->SetHealth(1000, 400);
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.4f);
  EXPECT_EQ(bar.healthTxt->text(), "400");

  // A disabled bar misses the change and keeps 400 / 1000; enabling it reads the health again and
  // shows 200 / 1000.
  bar.SetEnabled(false);
  health->TakeDamage(200);
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.4f);
  bar.SetEnabled(true);
  EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 0.2f);
  EXPECT_EQ(bar.healthTxt->text(), "200");
}

}  // namespace
}  // namespace game
