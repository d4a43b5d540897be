#include "game/scene/game_scene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "game/battle/level_manager.h"
#include "game/ui/menu_fixture.h"

namespace {

using game_test::MenuTest;

// The longest amount short notation writes below a billion.
constexpr const char* kLongestAmount = "999.99m";

// Shows the longest amount on each label, draws a frame and checks it stands on one line inside
// its rect; a short amount keeps the label's own font size.
void ExpectTheLongestAmountFits(const std::vector<std::string>& names) {
  std::vector<engine::Text*> labels;
  for (const std::string& name : names) {
    engine::GameObject* widget = engine::GameObject::Find(name);
    ASSERT_NE(widget, nullptr) << name;
    labels.push_back(widget->GetComponent<engine::Text>());
    ASSERT_NE(labels.back(), nullptr) << name;
    labels.back()->SetText("12");
  }
  engine::Application::StepFrames(1);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->renderedFontSize(), labels[i]->fontSize()) << names[i];
    labels[i]->SetText(kLongestAmount);
  }
  engine::Application::StepFrames(1);
  for (size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const engine::Text& label = *labels[i];
    ASSERT_EQ(label.text(), kLongestAmount);
    const glm::vec2 drawn = label.renderedSize();
    ASSERT_GT(drawn.x, 0.0f) << "not drawn";
    EXPECT_LE(drawn.x, label.localRect().width);
    // A second line would make it well over twice the font size tall.
    EXPECT_LT(drawn.y, 2.0f * static_cast<float>(label.renderedFontSize()));
  }
}

TEST_F(MenuTest, EveryHeaderAndCardAmountFitsItsLongestShortNotationOnOneLine) {
  LoadMenu();
  ExpectTheLongestAmountFits({"CoinsLabel", "CrystalsLabel", "BuyUnitCard1Price",
                              "BuyUnitCard2Price", "BuyUnitCard3Price"});

  Tap("TabUpgrades");
  engine::Application::StepSeconds(0.5f);
  ExpectTheLongestAmountFits(
      {"UpgradeFoodPrice", "UpgradeHealthPrice", "UpgradeHealthValue", "UpgradeFoodValue"});

  Tap("TabBattle");
  engine::Application::StepSeconds(0.5f);
  Tap("BattleButton");
  engine::Application::StepSeconds(0.5f);
  ExpectTheLongestAmountFits({"UnitCard0Price"});

  game::LevelManager::Instance()->BattleEnd();
  engine::Application::StepSeconds(0.5f);
  ExpectTheLongestAmountFits({"EndBattleReward"});
}

}  // namespace
