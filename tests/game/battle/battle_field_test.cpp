/*
 * Checks how the unit cards of a running default battle follow the food count, and how a bare
 * battlefield takes its pictures with no scene around it. The card tests share a fixture that
 * launches the real scene, starts a battle and keeps the single starting card with its price. From
 * there a test sets the food, steps one frame so the card can react, and reads the result. The
 * picture test builds its own field between two shutdowns, so nothing from a loaded scene takes
 * part.
 */
#include "game/battle/battle_field.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/unit_button.h"
#include "game/combat/home.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"

namespace game {
namespace {

using game_test::BattleSceneTest;

glm::vec4 NotEnough() {
  const Color c = CurrentConfig().core.NotEnoughColor;
  return {c.r, c.g, c.b, c.a};
}

class UnitCardTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    LaunchWith({});
    Levels().StartLevel(GameMode::Default);
    // A fatal failure in SetUp also keeps the test body from running, so card is not used while it
    // is still null.
    ASSERT_EQ(Field().unitCards().size(), 1u);
    card = Field().unitCards()[0].first.Get();
    price = Field().unitCards()[0].second->FoodPrice;
  }

  // One frame with food held at its start; production adds far less than one food a frame.
  void FrameWithFood(float food) {
    Food().foodCount = food;
    engine::Application::StepFrames(1);
  }
  bool Punching() const { return engine::TweenManager::IsTweening(card->transform()); }

  UnitButton* card = nullptr;
  int price = 0;
};

TEST_F(UnitCardTest, UnlocksAtTheExactPriceWithOneEffectAndLocksAgainAtOnce) {
  // With a price of 10 the frame starts at 9 and production adds less than 1, so the card must
  // stay locked.
  FrameWithFood(static_cast<float>(price - 1));
  EXPECT_TRUE(card->IsLocked());
  EXPECT_EQ(card->priceTxt->color(), NotEnough());

  FrameWithFood(static_cast<float>(price));
  EXPECT_FALSE(card->IsLocked());
  EXPECT_TRUE(Punching());
  EXPECT_EQ(card->priceTxt->color(), glm::vec4(1.0f));

  // Ends the first effect; otherwise its tween would still be running and look like a second one.
  engine::TweenManager::CompleteAll();
  FrameWithFood(static_cast<float>(price));
  EXPECT_FALSE(Punching()) << "the unlock effect played again on an unlocked card";

  // Half a food short still locks: a count rounded to the nearest whole would reach the price and
  // leave the card open.
  FrameWithFood(static_cast<float>(price) - 0.5f);
  EXPECT_TRUE(card->IsLocked());
  EXPECT_EQ(card->priceTxt->color(), NotEnough());
}

TEST_F(UnitCardTest, PressChargesTheFoodAndSpawnsAPlayerUnitNearTheSpawnPoint) {
  FrameWithFood(static_cast<float>(price) + 3);
  // Read after the frame, so its production is already included; no frame runs between here and
  // the check, and the difference is exactly the price.
  const float before = Food().foodCount;
  card->selectBtn->onClick.Invoke();

  EXPECT_FLOAT_EQ(Food().foodCount, before - static_cast<float>(price));
  const GameModeUnitsData& units = Mode().UnitsData;
  ASSERT_EQ(units.UnitsParent->childCount(), 1);
  engine::Transform* spawned = units.UnitsParent->GetChild(0);
  const Unit* unit = spawned->GetComponent<Unit>();
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(unit->PlayerUnit());
  EXPECT_EQ(unit->UnitStats().MaxHealth, Field().unitCards()[0].second->UnitStats.MaxHealth);
  const glm::vec3 offset = spawned->position() - units.PlayerSpawnPoint->position();
  // Only the distance from the spawn point is fixed, at one unit; the direction is left open.
  EXPECT_NEAR(glm::length(offset), 1.0f, 1e-4f);
  // The player's base and the new unit.
  auto& players = UnitsManager::Instance()->playerUnits();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].Get(), Mode().LevelData.PlayerHome->transform());
  EXPECT_EQ(players[1].Get(), spawned);
}

TEST(BattleFieldPictures, FieldWithoutEnemyBaseShowsThePlayersBaseAndBackground) {
  // This test has no fixture, so it clears whatever an earlier test left in the application.
  engine::Application::Shutdown();
  auto* field = engine::GameObject::Create("Field")->AddComponent<BattleField>();
  auto image = [](const char* name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name)
        ->AddComponent<engine::Image>();
  };
  // Only the background and the player's images are assigned. The enemy record still names a back
  // picture, so SetBattleField has to cope with a picture that has no image to go on.
  field->locationBG = image("Background");
  field->playerBack = image("Back");
  field->playerFront = image("Front");
  field->playerHitBack = image("HitBack");
  field->playerHitFront = image("HitFront");
  AgeData player;
  player.homeBack = "art/ages/ancient/home_back.svg";
  player.homeFront = "art/ages/ancient/home_front.svg";
  AgeData enemy;
  enemy.homeBack = "art/ages/stone/home_back.svg";

  field->SetBattleField("art/ages/stone/background.svg", enemy, player);
  EXPECT_EQ(field->locationBG->sprite(),
            engine::SpriteCache::Load("art/ages/stone/background.svg"));
  EXPECT_EQ(field->playerBack->sprite(), engine::SpriteCache::Load(player.homeBack));
  EXPECT_EQ(field->playerHitBack->sprite(), field->playerBack->sprite());
  EXPECT_EQ(field->playerHitFront->sprite(), engine::SpriteCache::Load(player.homeFront));
  // No cards yet: the tutorial's finger has nothing to point at.
  field->ShowFingerOnCard();
  field->HideFingerOnCard();
  EXPECT_TRUE(field->unitCards().empty());
  engine::Application::Shutdown();
}

}  // namespace
}  // namespace game
