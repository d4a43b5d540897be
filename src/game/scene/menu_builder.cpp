/*
 * Builds the menu's whole widget tree in code and returns a Menu holding pointers to the parts
 * that are needed later. BuildMenu makes the canvas, then the tab panels, then the header, main
 * bar and reward particles, and that order decides what is drawn over what. Each helper creates
 * its widgets under the parent it is given, and the panel and bar builders record theirs in the
 * shared Menu. The main bar gets only tab data here, its buttons coming from the registered
 * template, while the two upgrade sub-tabs are built in place.
 */
#include "game/scene/menu_builder.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/scene/quest_panel_builder.h"
#include "game/scene/shop_panel_builder.h"
#include "game/scene/widget_factory.h"
#include "game/ui/age_advice_view.h"
#include "game/ui/location_title_view.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_tab_button.h"
#include "game/ui/ui_tab_panel.h"

namespace game {

namespace {

// The warning's amber reads apart from the white labels for every kind of colour vision.
const glm::vec4 kAdviceColor{1.0f, 0.78f, 0.25f, 1.0f};

using namespace widgets;

// Lower than the 500 of the pop-up canvas, so a pop-up covers the menu along with its tab fingers.
constexpr int kMenuOrder = 100;
constexpr const char* kTabButtonTemplate = "ui/tab_button";

constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
// This anchor and the next sit on an edge of the parent but keep the pivot, the last pair, at the
// rect's own centre. A finger's position is therefore the distance from the tab's edge to the
// middle of the hand.
constexpr Anchor kAboveTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};
constexpr Anchor kBelowBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}};

constexpr float kHeaderHeight = 120;
// The location arrows flank the location's title, clear of the bases of the field below.
constexpr float kLocationArrowX = 640;
// Centred at 640, a 110-wide arrow spans 585 to 695 from the middle, while the 1100-wide title box
// ends at 550. The 35 units between them are all the slack there is if either grows.
constexpr glm::vec2 kLocationArrowSize{110, 110};
constexpr glm::vec2 kLocationArrowIconSize{66, 66};
// BuildMenu uses this and kHeaderHeight as the bottom and top margins of the panels, so a taller
// bar shrinks the panels instead of covering them.
constexpr float kBarHeight = 160;
// Five tabs with four gaps take 5 * 376 + 4 * 8 = 1912 of the bar's 1920 units, so a sixth tab
// needs a smaller width here.
constexpr glm::vec2 kTabSize{376, 150};
constexpr float kTabSpacing = 8;
constexpr glm::vec2 kTabIconSize{92, 92};
constexpr glm::vec2 kFingerSize{120, 120};
// Half of the 120-unit hand takes up 60 of this, which leaves a gap of 10 between the hand and the
// tab.
constexpr float kFingerLift = 70;

const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kTitleOutline{0.25f, 0.12f, 0.05f, 1.0f};
const glm::vec4 kBackdrop{0.08f, 0.11f, 0.2f, 0.94f};
// At 0.72 alpha, 28 % of the locked tab's icon and title still shows through.
const glm::vec4 kLockShade{0.04f, 0.05f, 0.1f, 0.72f};

// The main bar in bar order: the battle tab in the middle is where every load opens, the
// dungeons tab first is where a dungeon returns to.
struct MainTab {
  TabType type;
  const char* title;
  // A sprite path, loaded through SpriteCache when BuildMainBar runs.
  const char* icon;
};
// Menu::tabDatas follows this order, but Menu::tabPanels follows build order: Battle, Upgrades,
// Cards, Shop, Dungeons. An index into one list does not fit the other, so a tab and its panel
// have to be paired by TabType.
constexpr MainTab kMainTabs[] = {
    {TabType::MainDungeons, "Dungeons", "art/ui/tab_dungeons.svg"},
    {TabType::MainUpgrades, "Upgrades", "art/ui/tab_upgrades.svg"},
    {TabType::MainBattle, "Battle", "art/ui/tab_battle.svg"},
    {TabType::MainCards, "Cards", "art/ui/tab_cards.svg"},
    {TabType::MainShop, "Shop", "art/ui/tab_shop.svg"},
};

// Several callers pass an empty text and keep the returned pointer, because the words are only
// known later.
engine::Text* MakeTitle(const std::string& name, engine::Transform* parent, const std::string& text,
                        int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size) {
  engine::Text* title = MakeText(name, parent, text, fontSize, anchor, position, size, kTitle);
  title->SetOutline(kTitleOutline, 3);
  return title;
}

// A rect filling parent less the given margins.
engine::RectTransform* MakeInset(const std::string& name, engine::Transform* parent, float left,
                                 float bottom, float right, float top) {
  engine::RectTransform* rect = MakeRect(name, parent, kStretch, {0, 0}, {0, 0});
  // Offsets are measured from the parent's lower left and upper right corners, so the right and
  // top margins go in negated: a top margin of 140 becomes -140. Callers pass every margin as a
  // positive distance.
  rect->SetOffsetMin({left, bottom});
  rect->SetOffsetMax({-right, -top});
  return rect;
}

// The pointing hand of the tutorial, hidden until the tutorial shows it: above a tab pointing
// down at it, or below one pointing up. Its pivot is its centre, so the half turn keeps it in
// place.
engine::GameObject* MakeTabFinger(const std::string& name, engine::Transform* parent,
                                  bool fromAbove) {
  const Anchor& anchor = fromAbove ? kAboveTop : kBelowBottom;
  engine::Image* finger = MakeDecoration(name, parent, "art/ui/finger.svg", anchor,
                                         {0, fromAbove ? kFingerLift : -kFingerLift}, kFingerSize);
  if (fromAbove) finger->transform()->SetLocalEulerAngles({0, 0, 180});
  finger->gameObject()->SetActive(false);
  return finger->gameObject();
}

// The main bar's button: the pressable background with icon and title, the lock overlay over
// it (a later sibling, so it takes the presses while shown) and the tutorial finger. Init names
// the pressable parts after the tab.
engine::GameObject* BuildTabButton(engine::Transform* parent) {
  const std::string name = "Tab";
  // The bar's layout group places this slot, and the button, lock and finger hang from it so that
  // they move together.
  engine::RectTransform* slot = MakeRect("_" + name + "Slot", parent, kCentre, {0, 0}, kTabSize);
  auto* tab = slot->gameObject()->AddComponent<UITabButton>();
  // Made with no sprite and no label: the look depends on which tab this becomes, so the
  // background, icon and title are kept in the component's fields to be filled in afterwards.
  engine::Button* button = MakeButton(name, slot, "", "", kStretch, {0, 0}, {0, 0});
  tab->selectBtn = button;
  tab->backgroundImg = button->GetComponent<engine::Image>();
  tab->iconImg =
      MakeDecoration("_" + name + "Icon", button->transform(), "", kTop, {0, -12}, kTabIconSize);
  tab->iconImg->SetPreserveAspect(true);
  tab->nameTxt =
      MakeTitle(name + "Label", button->transform(), "", 34, kBottom, {0, 8}, {kTabSize.x, 44});
  // On a stretched rect a negative size shrinks it against its parent. Here -16 leaves 8 clear on
  // each side, so the shade covers 360 x 134 of the 376 x 150 slot.
  engine::Image* lock =
      MakeImage(name + "Lock", slot, "", kStretch, {0, 0}, {-16, -16}, kLockShade);
  MakeDecoration("_" + name + "LockIcon", lock->transform(), "art/ui/icon_lock.svg", kCentre,
                 {0, 0}, {84, 84});
  lock->gameObject()->SetActive(false);
  tab->lockPart = lock->gameObject();
  // Made last in the slot, so the hand is drawn over both the button and the lock.
  tab->tutorialFinger = MakeTabFinger("_" + name + "Finger", slot, true);
  return slot->gameObject();
}

// Fills the menu's currency, title and settings fields and returns the bar itself for the caller
// to store. The 100-high settings button starts 10 below the top, which leaves 10 under it in the
// 120-high bar.
engine::Transform* BuildHeader(engine::Transform* root, Menu& menu) {
  engine::Transform* header =
      MakeImage("MenuHeader", root, "art/ui/header_bar.svg", kTop, {0, 0}, {1920, kHeaderHeight})
          ->transform();
  menu.currency = BuildCurrencyHeader(header);
  menu.tabNameLabel = MakeTitle("MenuTabTitle", header, "", 56, kCentre, {0, 8}, {620, 90});
  menu.settingsButton = MakeButton("SettingsButton", header, "art/ui/button_round.svg", "",
                                   kTopRight, {-16, -10}, {100, 100});
  MakeDecoration("SettingsButtonIcon", menu.settingsButton->transform(), "art/ui/icon_settings.svg",
                 kCentre, {0, 0}, {70, 70});
  return header;
}

void BuildMainBar(engine::Transform* root, Menu& menu) {
  engine::RectTransform* bar = MakeRect("MainTabs", root, kBottom, {0, 0}, {1920, kBarHeight});
  MakeDecoration("_MainTabsBack", bar, "", kStretch, {0, 0}, {0, 0}, {0.06f, 0.08f, 0.15f, 1});
  // The layout group gets a child of its own, because on the bar itself it would arrange the
  // background as if that were a tab. Keeping 6 units free at the top leaves 154 for the 150-high
  // tabs.
  engine::RectTransform* layout = MakeInset("MainTabsLayout", bar, 0, 0, 0, 6);
  auto* row = layout->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(kTabSpacing);
  row->SetChildAlignment(engine::TextAnchor::LowerCenter);
  auto* window = bar->gameObject()->AddComponent<TabsWindow>();
  window->tabsLayout = layout;
  window->tabsType = TabsWindowType::Main;
  window->tabsAnim = TabAnimType::SpriteSwap;
  menu.mainTabs = window;

  const CoreScriptable& core = CurrentConfig().core;
  for (const MainTab& tab : kMainTabs) {
    // Every tab gets the same unselected background, so only type, icon and title tell them apart.
    // The sprite is the one the configuration names at the time the menu is built.
    menu.tabDatas.emplace_back(tab.type, engine::SpriteCache::Load(core.TabDiselectedSprite),
                               engine::SpriteCache::Load(tab.icon), tab.title);
  }
}

// The type is what ties a panel to its tab. The panel is not added to any list here: the caller
// has to put it in tabPanels or, for a sub-panel, in upgradeTabPanels.
UITabPanel* MakePanel(const std::string& name, engine::Transform* parent, TabType type) {
  engine::RectTransform* rect = MakeRect(name, parent, kStretch, {0, 0}, {0, 0});
  auto* panel = rect->gameObject()->AddComponent<UITabPanel>();
  panel->tabType = type;
  return panel;
}

// An opaque panel with a framed area under a title; returns the frame's empty content parent.
engine::Transform* MakeFramedPanel(const std::string& name, engine::Transform* parent,
                                   const std::string& title, glm::vec2 framePosition,
                                   glm::vec2 frameSize) {
  engine::Image* frame = MakeDecoration("_" + name + "Frame", parent, "art/ui/panel.svg", kCentre,
                                        framePosition, frameSize);
  MakeTitle(name + "Title", frame->transform(), title, 54, kTop, {0, -24}, {frameSize.x - 80, 90});
  // The title box ends 24 + 90 = 114 below the frame's top, so a margin of 140 starts the content
  // 26 under it. A frame of 1480 x 600 gives a content area of 1380 x 410.
  return MakeInset(name + "Content", frame->transform(), 50, 50, 50, 140);
}

// The only main panel built without a backdrop. Adding one would cover the battlefield that shows
// through it.
void BuildBattlePanel(engine::Transform* panels, Menu& menu) {
  UITabPanel* panel = MakePanel("BattlePanel", panels, TabType::MainBattle);
  engine::Transform* area = panel->transform();
  menu.tabPanels.push_back(panel);

  menu.locationTitle = MakeTitle("LocationTitle", area, "", 52, kTop, {0, -24}, {1100, 80});
  auto* title = panel->gameObject()->AddComponent<LocationTitleView>();
  title->titleLabel = menu.locationTitle;

  menu.switchToPrevLvlBtn = MakeButton("LocationPrev", area, "art/ui/button_round.svg", "", kTop,
                                       {-kLocationArrowX, -8}, kLocationArrowSize);
  MakeDecoration("_LocationPrevIcon", menu.switchToPrevLvlBtn->transform(), "art/ui/arrow_left.svg",
                 kCentre, {-3, 0}, kLocationArrowIconSize);
  menu.switchToNextLvlBtn = MakeButton("LocationNext", area, "art/ui/button_round.svg", "", kTop,
                                       {kLocationArrowX, -8}, kLocationArrowSize);
  MakeDecoration("_LocationNextIcon", menu.switchToNextLvlBtn->transform(),
                 "art/ui/arrow_right.svg", kCentre, {3, 0}, kLocationArrowIconSize);

  // The battle button's top is at 24 + 150 = 174, so the row, starting at 214, stays 40 above it.
  // The row is left empty here.
  engine::RectTransform* cards = MakeRect("BuyUnitCards", area, kBottom, {0, 214}, {1400, 300});
  auto* row = cards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(24);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  menu.buyUnitCardsLayout = cards;

  menu.battleButton =
      MakeButton("BattleButton", area, "art/ui/button_green.svg", "", kBottom, {0, 24}, {500, 150});
  MakeDecoration("_BattleButtonIcon", menu.battleButton->transform(), "art/ui/icon_sword.svg",
                 kLeft, {44, 4}, {96, 96});
  MakeTitle("BattleButtonLabel", menu.battleButton->transform(), "BATTLE", 68, kCentre, {40, 6},
            {340, 110});
  menu.questView = BuildQuestPanel(area);

  engine::Text* advice =
      MakeText("AgeAdvice", area, "", 36, kCentre, {0, 178}, {1300, 90}, kAdviceColor);
  advice->SetWrap(true);
  advice->SetOutline({0.15f, 0.06f, 0.02f, 1}, 3);
  advice->gameObject()->SetActive(false);
  // The view sits on the panel because the label starts switched off, and a component on the
  // label's own object would be inactive along with it.
  panel->gameObject()->AddComponent<AgeAdviceView>()->adviceLabel = advice;
}

// A sub-bar button placed in the scene: the plain face, a highlight faded in while selected, an
// icon and the title, which the bar sets when it wakes.
UITabButton* MakeSubTab(engine::Transform* layout, const std::string& name, const std::string& icon,
                        bool selected) {
  engine::RectTransform* slot = MakeRect("_" + name + "Slot", layout, kCentre, {0, 0}, {440, 110});
  auto* tab = slot->gameObject()->AddComponent<UITabButton>();
  engine::Button* button =
      MakeButton(name, slot, "art/ui/button_blue.svg", "", kStretch, {0, 0}, {0, 0});
  tab->selectBtn = button;
  engine::Image* highlight = MakeDecoration("_" + name + "Highlight", button->transform(),
                                            "art/ui/button_orange.svg", kStretch, {0, 0}, {0, 0});
  auto* group = highlight->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(selected ? 1.0f : 0.0f);
  // Selection shows in the highlight's alpha instead of a swapped sprite, so this field takes the
  // place of backgroundImg. That field, iconImg and lockPart are not set for a sub-tab, so code
  // serving both bars cannot count on them.
  tab->canvasGroupImg = group;
  MakeDecoration("_" + name + "Icon", button->transform(), icon, kLeft, {26, 4}, {76, 76});
  tab->nameTxt =
      MakeTitle(name + "Label", button->transform(), "", 42, kCentre, {36, 4}, {320, 80});
  tab->tutorialFinger = MakeTabFinger("_" + name + "Finger", slot, false);
  return tab;
}

// The sub-bar over the sub-panels, drawn after them so its fingers show.
TabsWindow* BuildUpgradeBar(engine::Transform* area) {
  engine::RectTransform* bar = MakeRect("UpgradeTabs", area, kTop, {0, -24}, {1000, 120});
  auto* row = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(40);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The highlighted first tab has to agree with BuildUpgradesPanel, which hides the evolution
  // panel. To open on another sub-tab, change the order, both flags and the hidden panel together.
  MakeSubTab(bar, "TabSubUpgrades", "art/ui/tab_upgrades.svg", true);
  MakeSubTab(bar, "TabSubEvolution", "art/ui/tab_evolution.svg", false);
  auto* window = bar->gameObject()->AddComponent<TabsWindow>();
  // With no background child to keep out of the row, this bar can be its own layout parent, unlike
  // the main bar.
  window->tabsLayout = bar;
  window->tabsType = TabsWindowType::Upgrade;
  window->tabsAnim = TabAnimType::AlphaChange;
  return window;
}

void BuildUpgradesPanel(engine::Transform* panels, Menu& menu) {
  UITabPanel* panel = MakePanel("UpgradesPanel", panels, TabType::MainUpgrades);
  engine::Transform* area = panel->transform();
  menu.tabPanels.push_back(panel);
  MakeDecoration("_UpgradesPanelBackdrop", area, "", kStretch, {0, 0}, {0, 0}, kBackdrop);

  const glm::vec2 framePosition{0, -70};
  const glm::vec2 frameSize{1480, 600};
  // Both sub-panels fill the same area with equal frames, so the frame stays put when they are
  // switched, and the two would overlap if both were active.
  UITabPanel* upgrades = MakePanel("SubUpgradesPanel", area, TabType::SubUpgrades);
  menu.upgradesContent = MakeFramedPanel("SubUpgradesPanel", upgrades->transform(), "Food and base",
                                         framePosition, frameSize);
  UITabPanel* evolution = MakePanel("SubEvolutionPanel", area, TabType::SubEvolution);
  menu.evolutionContent = MakeFramedPanel("SubEvolutionPanel", evolution->transform(), "Evolution",
                                          framePosition, frameSize);
  // The bar opens on its first sub-tab without switching panels, so the scene starts that way.
  evolution->gameObject()->SetActive(false);
  // In the same order as the sub-tabs. These panels stay out of tabPanels, which holds only the
  // panels of the main tabs.
  menu.upgradeTabPanels = {upgrades, evolution};
  menu.upgradeTabs = BuildUpgradeBar(area);
}

// Cards, Shop and Dungeons differ only in name, type, title and contents. The 1560 x 740 frame
// leaves 1460 x 550 for the content parent returned here.
engine::Transform* BuildPlainPanel(engine::Transform* panels, Menu& menu, const std::string& name,
                                   TabType type, const std::string& title) {
  UITabPanel* panel = MakePanel(name, panels, type);
  menu.tabPanels.push_back(panel);
  MakeDecoration("_" + name + "Backdrop", panel->transform(), "", kStretch, {0, 0}, {0, 0},
                 kBackdrop);
  return MakeFramedPanel(name, panel->transform(), title, {0, 0}, {1560, 740});
}

// Prepares a single shower that stays still until something plays it. It ignores presses, so the
// buttons beneath it keep working while it runs.
engine::ParticleSystem* MakeRewardParticles(const std::string& name, engine::Transform* root,
                                            const std::string& sprite) {
  engine::RectTransform* rect = MakeRect(name, root, kCentre, {0, -40}, {0, 0});
  auto* particles = rect->gameObject()->AddComponent<engine::ParticleSystem>();
  particles->SetRaycastTarget(false);
  particles->SetSprite(engine::SpriteCache::Load(sprite));
  // This is a reference into the component, so the assignments below change its settings directly.
  engine::ParticleSettings& settings = particles->settings();
  settings.duration = 0.6f;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.maxParticles = 60;
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {1.1f, 1.6f};
  settings.startSpeed = {700.0f, 1200.0f};
  settings.startSize = {56.0f, 80.0f};
  // Shot straight up, a piece at speed 700 rises 700 * 700 / (2 * 1600), about 153 units, and one
  // at 1200 rises 450 before it falls back.
  settings.gravity = {0.0f, -1600.0f};
  settings.rateOverTime = 0;
  // With a rate of 0 the bursts are the only source: 28 + 16 = 44 pieces a play, within the cap of
  // 60. The last of them can live until 0.25 + 1.6 = 1.85 seconds, well past the 0.6 duration.
  settings.bursts = {{0.0f, 28}, {0.25f, 16}};
  settings.shape = {engine::ParticleShapeType::Cone, 40.0f, 38.0f};
  // Opaque for three quarters of its life, then fading out: a piece that lives 1.6 seconds starts
  // to fade at 1.2.
  settings.colorOverLifetime.keys = {
      {0.0f, glm::vec4(1)}, {0.75f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
  return particles;
}

}  // namespace

Menu BuildMenu() {
  // Registered before any widget is made, so the template exists by the time the main bar needs
  // its buttons.
  Templates::Register(kTabButtonTemplate, BuildTabButton);
  Menu menu;
  engine::Canvas* canvas = MakeCanvas("MenuCanvas", kMenuOrder);
  menu.root = canvas->transform();
  engine::Transform* panels = MakeInset("MenuPanels", menu.root, 0, kBarHeight, 0, kHeaderHeight);
  BuildBattlePanel(panels, menu);
  BuildUpgradesPanel(panels, menu);
  menu.cardsContent =
      BuildPlainPanel(panels, menu, "CardsPanel", TabType::MainCards, "Bonus cards");
  // The header names the tab; the panel says what it holds.
  menu.shopContent = BuildPlainPanel(panels, menu, "ShopPanel", TabType::MainShop, "Crystals");
  BuildShopPanel(menu.shopContent);
  menu.dungeonsContent =
      BuildPlainPanel(panels, menu, "DungeonsPanel", TabType::MainDungeons, "Dungeons");
  // The header and bar come after the panels to be drawn over them. The tab fingers depend on
  // this: from a tab's top at 150 a hand reaches up to 150 + 70 + 60 = 280, while the panels begin
  // at 160.
  menu.header = BuildHeader(menu.root, menu);
  BuildMainBar(menu.root, menu);
  // The particles come last under the root, so the rewards fly over the panels, the header and the
  // bar.
  menu.coinsParticle = MakeRewardParticles("CoinsParticle", menu.root, "art/ui/coin.svg");
  menu.crystalsParticle = MakeRewardParticles("CrystalsParticle", menu.root, "art/ui/crystal.svg");
  return menu;
}

}  // namespace game
