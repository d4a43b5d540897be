#include "game/scene/battle_templates.h"

#include <gtest/gtest.h>

#include "game/core/currency_manager.h"
#include "game/ui/menu_fixture.h"

namespace {

using game_test::MenuTest;

class PurchaseCardTest : public MenuTest {
 protected:
  // A player's tap at a fraction of the card's rect (0, 0 bottom left; 1, 1 top right).
  static void TapCardAt(glm::vec2 fraction) {
    auto* rect = static_cast<engine::RectTransform*>(Widget("BuyUnitCard1Slot")->transform());
    const engine::Rect area = rect->worldRect();
    const glm::vec2 screen = engine::Canvas::CanvasToScreen(area.min() + area.size() * fraction);
    engine::Input::InjectPointerDown(screen);
    engine::Application::StepFrames(1);
    engine::Input::InjectPointerUp(screen);
    engine::Application::StepFrames(1);
  }
  static int Coins() { return game::CurrencyManager::Instance()->CoinsCount(); }
};

TEST_F(PurchaseCardTest, TheWholeCardTakesTheBuyAndNothingBesideItDoes) {
  LoadMenu();
  game::CurrencyManager::Instance()->AddCoins(100000);
  engine::Application::StepFrames(1);
  const int coins = Coins();
  TapCardAt({1.04f, 0.9f});  // just beside the card
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(Active("BuyUnitCard1"));

  TapCardAt({0.1f, 0.92f});  // its top corner, over the name, far from the price strip
  EXPECT_LT(Coins(), coins);
  EXPECT_FALSE(Active("BuyUnitCard1")) << "bought";
}

}  // namespace
