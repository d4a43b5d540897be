/*
 * Assembles the game scene in one pass and connects its parts. BuildGameScene creates the managers
 * first, then the menu, and then the panels and windows, each of which is made by its own builder
 * and handed to the manager or wiring function that needs it. Builders return plain structs of
 * pointers, and later steps read from the structs of earlier ones, so the order of calls follows
 * these dependencies. The small helpers above it add managers and join windows to the callbacks
 * that open them.
 */
#include "game/scene/game_scene.h"

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/battle/units_manager.h"
#include "game/combat/object_pooling_manager.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/save_limits.h"
#include "game/core/save_manager.h"
#include "game/demo/demo_bot.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/button_press_tracker.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/quests_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/scene/age_advice_way_builder.h"
#include "game/scene/battle_wiring.h"
#include "game/scene/card_windows_builder.h"
#include "game/scene/cards_panel_builder.h"
#include "game/scene/confirm_windows_builder.h"
#include "game/scene/desktop_controls_builder.h"
#include "game/scene/dungeons_panel_builder.h"
#include "game/scene/end_battle_window_builder.h"
#include "game/scene/evolution_panel_builder.h"
#include "game/scene/loading_screen_builder.h"
#include "game/scene/menu_builder.h"
#include "game/scene/menu_wiring.h"
#include "game/scene/popup_builder.h"
#include "game/scene/privacy_window_builder.h"
#include "game/scene/save_failed_notice_builder.h"
#include "game/scene/startup_sequence.h"
#include "game/scene/tutorial_builder.h"
#include "game/scene/upgrades_panel_builder.h"
#include "game/services/sound_manager.h"
#include "game/ui/confirm_window.h"
#include "game/ui/evolve_celebration.h"
#include "game/ui/rate_us.h"
#include "game/ui/settings_window.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_window.h"

namespace game {

namespace {

// Gives the manager an object of its own under parent and returns the component, so the caller can
// fill in its fields.
template <typename Manager>
Manager* AddManager(engine::Transform* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<Manager>();
}

// Persistent managers sit on roots of their own: surviving a load takes the whole root along.
template <typename Manager>
Manager* AddPersistentManager(const std::string& name) {
  return engine::GameObject::Create(name)->AddComponent<Manager>();
}

// Evolving asks first and is welcomed after; leaving a battle asks first.
void ConnectConfirmWindows(EvolutionManager& evolution, UIPauseWindow& pause,
                           const ConfirmWindows& windows) {
  // The callback outlives this function, so it captures Refs and not the windows struct, which is
  // gone by then. Each Ref is tested before use.
  engine::Ref<ConfirmWindow> ask = windows.evolve;
  engine::Ref<EvolveCelebration> celebration = windows.celebration;
  evolution.confirmEvolve = [ask, celebration](const std::string& question,
                                               std::function<void()> evolve) {
    // Without the window nobody can agree, so the callback returns and evolve does not run.
    if (!ask) return;
    // Ask gets the action to run and evolve is moved into it, as the answer may come after this
    // call has ended. The celebration follows evolve() in the same action, so a refused question
    // brings neither.
    ask->Ask(question, [celebration, evolve = std::move(evolve)] {
      evolve();
      if (celebration) celebration->Celebrate();
    });
  };
  pause.leaveConfirm = windows.leave;
}

// A missing button is accepted and simply gets no listener. The page is held as a Ref and tested
// at each press, since the listener lives as long as the button does.
void ConnectPrivacyWindow(engine::Button* button, UIWindow* window) {
  if (!button) return;
  engine::Ref<UIWindow> page = window;
  button->onClick.AddListener([page] {
    if (page) page->Show(true);
  });
}

}  // namespace

// Needs the configuration loaded beforehand: the save limits, the core settings and the
// battlefields are all read from CurrentConfig() here.
void BuildGameScene() {
  engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
  // The save record must exist before any other manager wakes.
  auto* saves = AddManager<SaveManager>(managers, "SaveManager");
  // Set right after the manager is made, before the other managers and the interface are added.
  saves->limits = SaveLimits::From(CurrentConfig().core, CurrentConfig().scene);
  auto* gameManager = AddManager<GameManager>(managers, "GameManager");
  auto* currencies = AddManager<CurrencyManager>(managers, "CurrencyManager");
  AddManager<LevelManager>(managers, "LevelManager");
  auto* evolution = AddManager<EvolutionManager>(managers, "EvolutionManager");
  auto* upgrades = AddManager<UpgradeManager>(managers, "UpgradeManager");
  AddManager<UIManager>(managers, "UIManager");
  auto* tutorial = AddManager<TutorialManager>(managers, "TutorialManager");
  auto* cards = AddManager<BonusCardsManager>(managers, "BonusCardsManager");
  AddManager<QuestsManager>(managers, "QuestsManager");
  auto* dungeons = AddManager<DungeonsManager>(managers, "DungeonsManager");
  AddManager<GameModesManager>(managers, "GameModesManager");
  AddManager<UnitsManager>(managers, "UnitsManager");
  AddManager<ObjectPoolingManager>(managers, "ObjectPoolingManager");
  AddPersistentManager<MyAdsManager>("MyAdsManager");
  AddPersistentManager<SoundManager>("SoundManager");

  gameManager->CoreSettings = &CurrentConfig().core;
  // Called when all the managers above exist and the core settings are set, but before there is an
  // interface.
  LinkGameManager(*gameManager);
  // Looks the GameManager up when the launcher runs instead of capturing the pointer, so if there
  // is none by then, nothing is started.
  saves->SetStartupLauncher([] {
    if (auto* manager = GameManager::Instance()) manager->GameStart();
  });

  // The menu comes before the panels because they are built inside its content areas, and the coin
  // and crystal labels are taken from it too.
  const Menu menu = BuildMenu();
  gameManager->settingsBtn = menu.settingsButton;
  currencies->coinsLabel = menu.currency.coinsLabel;
  currencies->crystalsLabel = menu.currency.crystalsLabel;
  currencies->coinsPoint = menu.currency.coinsPoint;
  const UpgradesPanel upgradesPanel = BuildUpgradesPanel(menu.upgradesContent);
  ConnectUpgradesPanel(*upgrades, upgradesPanel);
  const EvolutionPanel evolutionPanel = BuildEvolutionPanel(menu.evolutionContent);
  ConnectEvolutionPanel(*evolution, evolutionPanel);
  const CardsPanel cardsPanel = BuildCardsPanel(menu.cardsContent);
  ConnectCardsPanel(*cards, cardsPanel, BuildCardWindows());
  ConnectDungeonsPanel(*dungeons, BuildDungeonsPanel(menu.dungeonsContent));
  const Popups popups = BuildPopups();
  // The pause window is dereferenced here, so BuildPopups has to have made it.
  ConnectConfirmWindows(*evolution, *popups.pause, BuildConfirmWindows());
  ConnectPrivacyWindow(popups.privacyButton, BuildPrivacyWindow());
  gameManager->settingsWindow = popups.settings;
  gameManager->rateUsWindow = popups.rateUs;
  WireMenu(menu, popups);
  // C++ does not fix the order in which the arguments are evaluated, so the battlefields and the
  // battle interfaces may be built in either order and must not depend on each other.
  WireBattle(menu, BuildBattlefields(CurrentConfig()), BuildBattleUis());
  // Has to follow WireBattle: it searches the scene for the GameModesManager and writes into the
  // game modes already listed there. With an empty list it would set no window at all.
  WireEndBattleWindows(BuildEndBattleWindows());
  const LoadingScreen loading = BuildLoadingScreen();
  gameManager->loadingWindow = loading.window;
  gameManager->loadProgressTxt = loading.progress;
  // Points at widgets from the menu and the upgrades, evolution and cards panels, so it can only
  // run once these are built. The fields are named, and they must stay in the order the struct
  // declares them.
  BuildTutorial(*tutorial,
                {.mainTabs = menu.mainTabs,
                 .upgradeTabs = menu.upgradeTabs,
                 .battleButton = menu.battleButton,
                 .foodUpgradeButton = upgradesPanel.foodButton->GetComponent<engine::Button>(),
                 .evolveButton = evolutionPanel.evolveButton,
                 .buyCardButton = cardsPanel.buyCardButton,
                 .prevLocationButton = menu.switchToPrevLvlBtn,
                 .nextLocationButton = menu.switchToNextLvlBtn,
                 .questView = menu.questView});
  // Takes the evolve button from the same panel struct as the tutorial, so both refer to one
  // widget.
  BuildAgeAdviceWay(menu, evolutionPanel.evolveButton);
  BuildSaveFailedNotice();
  // Takes nothing from the steps above: its canvases, windows and components are all made inside
  // the call.
  BuildDesktopControls();
  DemoBot::AddToScene();
}

}  // namespace game
