/*
 * Taps through the menu's tab bars and checks that the selected tab, the visible panel, the title
 * and the button sprites change together. The main bar switches the panels listed in the UI
 * manager, and the Upgrades tab holds a second bar of the same type with its own selection. Locks,
 * a press on the tab already selected and a tab with no panel are the cases where some or all of
 * that must stay as it was.
 */
#include "game/ui/tabs_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/sprite_cache.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/core_scriptable.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/ui_tab_panel.h"

namespace {

using game::TabType;
using game_test::MenuTest;

// Returns names in the order of the manager's list. Comparing the whole list with one name proves
// both that the panel is shown and that the other listed panels are hidden.
std::vector<std::string> ActivePanels() {
  std::vector<std::string> active;
  for (const auto& panel : game::UIManager::Instance()->tabPanels)
    if (panel && panel->gameObject()->activeSelf()) active.push_back(panel->gameObject()->name());
  return active;
}

// The main bar's sprite swap shows the selected or deselected tab sprite.
std::shared_ptr<engine::Sprite> Background(game::UITabButton* tab) {
  return tab->backgroundImg->sprite();
}

TEST_F(MenuTest, PressingTheSelectedTabChangesNothingAndAnotherTabSwitchesPanelAndTitle) {
  LoadMenu();
  game::TabsWindow& bar = MainBar();
  const game::CoreScriptable& core = *game::GameManager::Instance()->CoreSettings;
  const auto selected = engine::SpriteCache::Load(core.TabSelectedSprite);
  const auto deselected = engine::SpriteCache::Load(core.TabDiselectedSprite);
  int changes = 0;
  // Wraps the bar's own action to count its calls. The capture copies the old action before the
  // assignment replaces it, and calling that copy keeps the real switching at work.
  bar.changeTabAction = [&changes, original = bar.changeTabAction] {
    ++changes;
    original();
  };

  // The menu opens on the battle tab, so this tap hits the tab already selected and must not fire
  // the action.
  Tap("TabBattle");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bar.CurrentTabType(), TabType::MainBattle);
  EXPECT_EQ(Background(Tab(bar, TabType::MainBattle)), selected);

  Tap("TabCards");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar.CurrentTabType(), TabType::MainCards);
  EXPECT_EQ(ActivePanels(), std::vector<std::string>{"CardsPanel"});
  EXPECT_EQ(Ui().tabNameLabel->text(), "Cards");
  EXPECT_EQ(Background(Tab(bar, TabType::MainCards)), selected);
  EXPECT_EQ(Background(Tab(bar, TabType::MainBattle)), deselected);
}

TEST_F(MenuTest, TheShopsCardsOfferOpensTheCardsTab) {
  LoadMenu();
  Tap("TabShop");
  // Gives the switch time to finish, so the next tap lands on the shop's button where it finally
  // rests.
  engine::Application::StepSeconds(0.3f);
  EXPECT_EQ(Widget("ShopPanelTitle")->GetComponent<engine::Text>()->text(), "Crystals")
      << "the header already says Shop";
  Tap("ShopCardsButton");
  engine::Application::StepSeconds(0.3f);
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainCards);
  EXPECT_EQ(ActivePanels(), std::vector<std::string>{"CardsPanel"});
}

TEST_F(MenuTest, ALockedTabTakesNoPressUntilUnlockedAndTheBattleTabIsNeverLocked) {
  LoadMenu();
  game::TabsWindow& bar = MainBar();
  // Despite its name this locks the other four tabs as well as the cards; the battle tab stays
  // open, so the player can get into a fight.
  bar.LockAllCards();
  for (const char* tab : {"TabUpgrades", "TabCards", "TabShop", "TabDungeons"})
    EXPECT_TRUE(Active(std::string(tab) + "Lock")) << tab;
  EXPECT_FALSE(Active("TabBattleLock"));

  // The lock takes the tap: neither the selection nor the panel may move.
  Tap("TabCards");
  EXPECT_EQ(bar.CurrentTabType(), TabType::MainBattle);
  EXPECT_EQ(ActivePanels(), std::vector<std::string>{"BattlePanel"});

  // Lifts one lock only. The shop's lock is checked to show that the rest stay.
  bar.UnlockCards();
  EXPECT_FALSE(Active("TabCardsLock"));
  EXPECT_TRUE(Active("TabShopLock"));
  Tap("TabCards");
  EXPECT_EQ(bar.CurrentTabType(), TabType::MainCards);
  EXPECT_EQ(ActivePanels(), std::vector<std::string>{"CardsPanel"});
}

TEST_F(MenuTest, ATabWithoutAPanelHidesEveryPanelAndKeepsTheTitle) {
  LoadMenu();
  auto& panels = Ui().tabPanels;
  // Takes the shop's panel out of the manager's list, not out of the scene. ActivePanels reads the
  // same list, so the result below speaks of the listed panels.
  std::erase_if(panels, [](const auto& panel) { return panel->TabType() == TabType::MainShop; });

  Tap("TabShop");
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainShop);
  EXPECT_TRUE(ActivePanels().empty());
  // The title of the tab left behind stays, because no panel took over.
  EXPECT_EQ(Ui().tabNameLabel->text(), "Battle");
}

TEST_F(MenuTest, TheUpgradesSubBarOpensOnUpgradesAndSwitchesSubPanelsUnderTheSameTitle) {
  LoadMenu();
  Tap("TabUpgrades");
  // The bar belongs to the Upgrades panel, so the main tab is opened first.
  game::TabsWindow& subBar = *Ui().upgradeTabsWindow;
  EXPECT_EQ(subBar.CurrentTabType(), TabType::SubUpgrades);
  EXPECT_TRUE(Active("SubUpgradesPanel"));
  EXPECT_FALSE(Active("SubEvolutionPanel"));
  EXPECT_EQ(Widget("TabSubEvolutionLabel")->GetComponent<engine::Text>()->text(), "Evolution");

  Tap("TabSubEvolution");
  // Waits for the cross-fade of the button backgrounds, whose alphas are compared with their end
  // values below.
  engine::Application::StepSeconds(0.2f);
  EXPECT_EQ(subBar.CurrentTabType(), TabType::SubEvolution);
  EXPECT_FALSE(Active("SubUpgradesPanel"));
  EXPECT_TRUE(Active("SubEvolutionPanel"));
  // The sub-bar switches panels without touching the title, which still names the main tab.
  EXPECT_EQ(Ui().tabNameLabel->text(), "Upgrades");
  EXPECT_FLOAT_EQ(Tab(subBar, TabType::SubEvolution)->canvasGroupImg->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Tab(subBar, TabType::SubUpgrades)->canvasGroupImg->alpha(), 0.0f);
}

}  // namespace
