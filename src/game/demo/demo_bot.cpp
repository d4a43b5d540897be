/*
 * Plays the game on its own by pressing the buttons a player would press, and tallies what came of
 * it. Update advances the clocks and, once per action gap, lets Act take one step: close a pop-up,
 * follow the tutorial, play the battle or shop in the menu. Shopping works out one Purchase from
 * the current state and makes a press towards it, so a goal behind several tabs and windows is
 * reached over several steps, each choosing afresh. Battle results arrive through the event Start
 * subscribes to. Tallies that must outlive a scene reload sit in Run; the bot's own fields begin
 * again with each new bot.
 */
#include "game/demo/demo_bot.h"

#include "game/demo/demo_log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/render/graphic.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"
#include "game/battle/battle_field.h"
#include "game/battle/buy_unit_card.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/battle/unit_button.h"
#include "game/battle/units_manager.h"
#include "game/combat/unit.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/dungeon_data.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/core/unit_data.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/button_press_tracker.h"
#include "game/progression/card_information_window.h"
#include "game/progression/dungeon_card.h"
#include "game/progression/dungeon_enter_window.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/get_cards_window.h"
#include "game/progression/quests_manager.h"
#include "game/progression/timeline_view.h"
#include "game/progression/upgrade_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/ui/confirm_window.h"
#include "game/ui/end_battle_window.h"
#include "game/ui/evolve_celebration.h"
#include "game/ui/quest_view.h"
#include "game/ui/rate_us.h"
#include "game/ui/tabs_window.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_window.h"
#include "game/ui/ui_tab_button.h"

namespace game {

namespace {

// What the bot has done since the run began; scene reloads rebuild the bot, not this.
struct Run {
  // Goes up when the end window's close press goes through, or at once on a dungeon defeat. Until
  // then the battle under way is number battles + 1, which is how the log lines name it.
  int battles = 0;
  // Defeats in a row at the newest location since the bot last grew stronger, and at older
  // locations since it fell back.
  int lossesAtNewest = 0;
  int lossesAway = 0;
  // Battles won at older locations since the bot fell back.
  int winsAway = 0;
  // Per dungeon card: the saved state its defeats were counted under, and the defeats at each
  // difficulty since that state began.
  struct DungeonDefeats {
    // The DungeonStrength() text the counts belong to. Once it differs from the current text, the
    // counts below no longer apply.
    std::string state;
    // Keyed by zero-based difficulty. ChooseDungeon relies on the map's ascending order to meet
    // the lowest difficulty first.
    std::map<int, int> byDifficulty;
  };
  // Indexed by the dungeon's place in the configuration and grown on a defeat, so it can be
  // shorter than the dungeon list; check the size before reading.
  std::vector<DungeonDefeats> dungeonDefeats;
  int questsCollected = 0;
  int cardUpgrades = 0;
  int adsWatched = 0;
  int foodBoosts = 0;
  // Campaign battles since the bot last pressed a dungeon's ad entry.
  int campaignSinceDungeonAd = 0;
  // The (timeline, location) pairs a food boost was taken at: one each.
  std::set<std::pair<int, int>> boostedAt;
  // Crystals that left the purse through card purchases, measured around the press in BuyCards.
  int crystalsSpent = 0;
  // The shot flags live here and not in the bot, so a rebuilt bot does not take the same picture
  // again.
  bool menuShot = false;
  bool battleShot = false;
  bool endShot = false;
  bool logged = false;

  // Stronger now, or the newest was won: the next battle is at the newest location.
  void BackToNewest() { lossesAtNewest = lossesAway = winsAway = 0; }
};

// The static is built on first use and lasts until the process ends, which is what carries the
// tallies over a scene reload.
Run& CurrentRun() {
  static Run run;
  return run;
}

// Presses button as a tap on its centre would: only while it shows, takes presses and nothing
// lies over it.
bool Tap(engine::Button* button) {
  // Several callers pass null for a widget they could not find and read false as a refused press,
  // so this has to keep accepting null.
  return engine::EventSystem::PressAsTap(button);
}

// A null window counts as closed, so callers can pass a reference that may be empty.
bool IsOpen(const engine::Behaviour* window) {
  return window && window->gameObject()->activeInHierarchy();
}

// The tracker and its button are components of one object. A null tracker gives a null button.
engine::Button* ButtonOf(ButtonPressTracker* tracker) {
  return tracker ? tracker->GetComponent<engine::Button>() : nullptr;
}

// Null without a modes manager: UpdateClocks then zeroes its clocks and Act does nothing.
GameModeMainData* CurrentMode() {
  GameModesManager* modes = GameModesManager::Instance();
  return modes ? modes->CurrentGameMode() : nullptr;
}

// The newest open location.
int NewestLocation(const LevelManager& levels) {
  const CoreScriptable* core = CurrentCore();
  const int ages = core ? static_cast<int>(core->AgeDatas.size()) : 0;
  // The number of completed locations is also the index of the next one. With 6 ages, 2 completed
  // gives 2, while 6 completed is held at 5, the last index. With no ages the inner max keeps the
  // upper bound at 0, since std::clamp must not get an upper bound below the lower one.
  return std::clamp(levels.locationsCompleted(), 0, std::max(0, ages - 1));
}

// Zombie mode is the one a dungeon battle runs in; the tallies and rewards branch on this.
bool InDungeon() {
  return CurrentModeType() == GameMode::Zombie;
}

// The dungeon being played and its place in the card order (the configuration's order).
struct PlayedDungeon {
  const DungeonData* data = nullptr;
  std::size_t index = 0;
  // Zero-based; the log prints it one higher, so 0 reads as 1-1.
  int difficulty = 0;
};

std::optional<PlayedDungeon> CurrentDungeon() {
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  const CoreScriptable* core = CurrentCore();
  const DungeonData* played = dungeons ? dungeons->PlayedDungeon() : nullptr;
  if (!played || !core) return std::nullopt;
  const auto& all = core->DungeonDatas;
  // Matches by address, not by name: the manager's pointer must point into this very vector. A
  // copy of the dungeon's data would not be found, and its defeats would go uncounted.
  const auto found =
      std::find_if(all.begin(), all.end(), [played](const DungeonData& d) { return &d == played; });
  if (found == all.end()) return std::nullopt;
  return PlayedDungeon{played, static_cast<std::size_t>(found - all.begin()),
                       dungeons->Difficulty()};
}

// What of the saved state a dungeon battle depends on: the cards owned and their levels, and the
// base's health level. A defeat counts against a difficulty only while this stays the same.
std::string DungeonStrength() {
  const SaveData* save = CurrentSave();
  if (!save) return "";
  // Health level 3 and one bought card Foo at level 2 give "3|Foo:2". Cards not bought are left
  // out, and so are collected copies: gathering copies without upgrading leaves the text, and with
  // it the defeat counts, as they were.
  std::string state = std::to_string(save->healthLevel);
  for (const BonusCardInGameData& card : save->BonusCardInGamesDatas)
    if (card.Bought) state += "|" + card.Name + ":" + std::to_string(card.Level);
  return state;
}

// The quest panel of the battle tab, found by its widget name as a script would.
engine::Button* QuestPanel() {
  engine::GameObject* panel = engine::GameObject::Find("QuestPanel");
  const QuestView* view = panel ? panel->GetComponent<QuestView>() : nullptr;
  return view ? view->actionBtn.Get() : nullptr;
}

// The rewarded ad's overlay while an ad plays; it covers the whole game.
bool AdPlaying() {
  // Act holds still while this is true, and WatchFreeCrystalsAd reads it straight after its press
  // to tell whether an ad began.
  return engine::GameObject::Find("AdOverlay") != nullptr;
}

// The information window of the cards tab while it shows the card of tile.
bool ShowsCard(const CardInformationWindow& window, const BonusCard& tile) {
  return IsOpen(&window) && window.card && window.card->cardData() == tile.cardData();
}

// A tab of the bar the bot could open now: the one showing, or one with no lock over it.
bool TabReachable(const TabsWindow* bar, TabType type) {
  if (!bar) return false;
  // The tab already showing needs no press, so its button is not tested.
  if (bar->CurrentTabType() == type) return true;
  const auto& tabs = bar->ActiveTabs();
  return std::any_of(tabs.begin(), tabs.end(), [type](const engine::Ref<UITabButton>& tab) {
    return tab && tab->tabType == type && engine::EventSystem::ReachableByTap(tab->selectBtn.Get());
  });
}

// Living spawned units in a side's list; the base is not one.
int CountUnits(const std::vector<engine::Ref<engine::Transform>>& side) {
  return static_cast<int>(
      std::count_if(side.begin(), side.end(), [](const engine::Ref<engine::Transform>& t) {
        // Entries are transforms of different kinds of object; having a Unit component is what
        // marks a unit, and empty references are skipped.
        return t && t->GetComponent<Unit>() != nullptr;
      }));
}

}  // namespace

int DemoBot::BattlesPlayed() {
  return CurrentRun().battles;
}

// A fresh Run also clears the shot and log flags, so pictures are taken again and the next log
// entry counts as the first.
void DemoBot::ResetRun() {
  CurrentRun() = {};
}

// Without the demo launch option this does nothing, so it can be called whether or not a demo is
// wanted.
void DemoBot::AddToScene() {
  if (!engine::LaunchOptions::Get().demo) return;
  engine::GameObject::Create("DemoBot")->AddComponent<DemoBot>();
}

void DemoBot::Start() {
  if (LevelManager* levels = LevelManager::Instance()) {
    // The callback captures this, so the subscription is held in a member and must not outlive the
    // bot.
    levelComplete_ = levels->OnLevelComplete().Subscribe([this](bool win) {
      // The result and length are stored before BattleOver runs, because a dungeon defeat is
      // logged from inside that call and LogBattle reads both fields. The length needs its own
      // copy: battleTime_ runs on while the end window shows and goes back to zero after the
      // battle.
      won_ = win;
      battleLength_ = battleTime_;
      BattleOver(win);
    });
  }
}

// Keeps the tallies that ChooseLocation later decides by. Dungeon battles go to DungeonOver and
// leave the campaign tallies alone.
void DemoBot::BattleOver(bool win) const {
  if (InDungeon()) {
    DungeonOver(win);
    return;
  }
  const LevelManager* levels = LevelManager::Instance();
  if (!levels || CurrentModeType() != GameMode::Default) return;
  // Raised before the win opens the next location: the newest is still the one fought for.
  const bool atNewest = levels->CurrentLevelIndex() == NewestLocation(*levels);
  Run& run = CurrentRun();
  // Counts wins and losses alike. ChooseDungeon uses a dungeon's ad entry only once this has
  // reached kCampaignBattlesPerDungeonAd.
  ++run.campaignSinceDungeonAd;
  // A win at the newest location clears the tallies and a loss there adds to lossesAtNewest.
  // Elsewhere a loss adds to lossesAway, and the last condition counts the win as part of its
  // test. If the age still lags when winsAway reaches the limit, the count keeps rising and the
  // next away win tests again.
  if (atNewest && win) {
    run.BackToNewest();
  } else if (atNewest) {
    ++run.lossesAtNewest;
  } else if (!win) {
    ++run.lossesAway;
  } else if (++run.winsAway >= kWinsAwayBeforeReturn &&
             levels->PlayerAgeIndex() >= NewestLocation(*levels)) {
    // Coins earned: back to the newest, unless its age is still ahead.
    run.BackToNewest();
  }
  engine::Log::Info("Demo: battle {} {} location={} atNewest={} age={} timeline={} seconds={:.1f}",
                    CurrentRun().battles + 1, win ? "won" : "lost", levels->CurrentLevelIndex(),
                    atNewest ? 1 : 0, levels->PlayerAgeIndex(), levels->currentTimeline(),
                    battleTime_);
}

void DemoBot::DungeonOver(bool win) const {
  const std::optional<PlayedDungeon> played = CurrentDungeon();
  if (!played) return;
  Run& run = CurrentRun();
  engine::Log::Info("Demo: battle {} {} dungeon=\"{}\" difficulty=1-{} seconds={:.1f}",
                    run.battles + 1, win ? "won" : "lost", played->data->Name,
                    played->difficulty + 1, battleTime_);
  // A win leaves the defeat counts untouched; FinishBattle counts and logs it when the end window
  // is closed.
  if (win) return;
  // Growing to index + 1 fills the places below with empty records: a first defeat in the dungeon
  // at index 2 makes three.
  if (run.dungeonDefeats.size() <= played->index) run.dungeonDefeats.resize(played->index + 1);
  Run::DungeonDefeats& defeats = run.dungeonDefeats[played->index];
  // A change in strength starts the counts over. With "3|Foo:2" stored and "3|Foo:3" now, the old
  // counts are dropped and this defeat becomes the first at its difficulty.
  if (const std::string state = DungeonStrength(); defeats.state != state) defeats = {state, {}};
  ++defeats.byDifficulty[played->difficulty];
  // A defeat is counted and logged on the spot, with no coins and no crystals.
  ++run.battles;
  LogBattle(0, 0);
}

void DemoBot::Update() {
  UpdateClocks();
  // Real time, so a paused or sped-up game does not change the pace of the bot's presses.
  untilNextAction_ -= engine::Time::unscaledDeltaTime();
  if (untilNextAction_ > 0) return;
  Act();
  // Set anew and not added to, so a long frame is followed by a full gap and not by a burst of
  // overdue steps.
  untilNextAction_ = kActionGap;
}

void DemoBot::UpdateClocks() {
  const GameModeMainData* mode = CurrentMode();
  // Outside a battle both clocks stay at zero, so the next battle starts from nothing without a
  // reset of its own.
  if (!mode || !mode->LevelData.BattleStart) {
    battleTime_ = 0;
    endWindowTime_ = 0;
    return;
  }
  // Game time: it follows the time scale, so the logged seconds are those the battle itself went
  // through.
  battleTime_ += engine::Time::deltaTime();
  const bool ended = IsOpen(mode->LevelData.EndBattleWindow.Get());
  // Real time, and back to zero whenever the window is not open, so FinishBattle waits for one
  // unbroken stretch.
  endWindowTime_ = ended ? endWindowTime_ + engine::Time::unscaledDeltaTime() : 0;
}

void DemoBot::Act() {
  // One step may press several buttons in the same frame (a row of upgrades, a pile of cards),
  // which no player can: they reach the disk as one write.
  SaveManager::WriteGroup group;
  const GameManager* game = GameManager::Instance();
  // The order of the tests below matters. CloseInterruptions presses buttons, so it comes last,
  // after the game has loaded and no ad is playing.
  GameModeMainData* mode = CurrentMode();
  // A playing ad is watched to its end: closing it early would pay nothing.
  if (!game || !game->LoadFinished() || !mode || AdPlaying() || CloseInterruptions()) return;
  // The first menu is shot before any press leaves it, the tutorial's included.
  if (!mode->LevelData.BattleStart) TakeShot("menu.png", CurrentRun().menuShot);
  // Comes before both battle and shop, so a tutorial step that can be pressed takes this turn. If
  // there is nothing to follow, ordinary play goes on in the same call.
  if (FollowTutorial()) return;
  if (mode->LevelData.BattleStart) {
    PlayBattle(*mode);
  } else {
    Shop();
  }
}

// Pop-ups in the way of play: the rating prompt, the pause window a watcher opened, a card reveal.
// Nothing else is pressed while one is open, even while it is still flying in.
bool DemoBot::CloseInterruptions() {
  const GameManager* game = GameManager::Instance();
  if (game && IsOpen(game->rateUsWindow.Get())) {
    // The result is ignored here and for the windows below: true is returned either way, and a
    // press that did not take is repeated at the next action.
    Tap(game->rateUsWindow->closeBtn.Get());
    return true;
  }
  const UIManager* ui = UIManager::Instance();
  if (ui && IsOpen(ui->pauseWindow.Get())) {
    Tap(ui->pauseWindow->backBtn.Get());
    return true;
  }
  // The new age's welcome after the bot's own evolution; a question left open by a press the
  // tutorial led to (its evolve button asks first): the bot pressed it meaning it.
  for (UIWindow* window : UIWindow::OpenPopUps()) {
    // Other kinds of pop-up are passed over and do not hold the bot up.
    if (auto* welcome = dynamic_cast<EvolveCelebration*>(window)) {
      Tap(welcome->closeBtn.Get());
      return true;
    }
    if (auto* question = dynamic_cast<ConfirmWindow*>(window)) {
      // Answered directly and not by pressing its button, so it does not depend on the button
      // being ready for a press.
      question->Answer(true);
      return true;
    }
  }
  // The card reveal a card purchase opens (the tutorial's or the bot's own); its close button
  // takes presses once the last card is out, and until then the bot waits.
  const BonusCardsManager* cards = BonusCardsManager::Instance();
  if (cards && IsOpen(cards->showCardsWindow.Get())) {
    Tap(cards->showCardsWindow->closeBtn.Get());
    return true;
  }
  return false;
}

bool DemoBot::FollowTutorial() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || !tutorial->TutorialActive() || !tutorial->Target()) return false;
  const int step = tutorial->StepIndex();
  // A step is pressed once per bot. While the tutorial stays on a step already followed, the bot
  // goes on with its own play instead of pressing the same target again.
  if (step == tutorialStepFollowed_) return false;
  // Starting a battle is where the bot's own turn in the menu ends anyway, after it has evolved
  // and bought what it can; pressing it first would send the same army out after every load.
  const UIManager* ui = UIManager::Instance();
  engine::Button* target = tutorial->Target()->GetComponent<engine::Button>();
  if (ui && target == ui->battleBtn.Get()) return false;
  // A refused press leaves the step unmarked, so it is tried again at the next action, and false
  // lets the rest of Act use this turn.
  if (!Tap(target)) return false;
  tutorialStepFollowed_ = step;
  return true;
}

// Does at most one thing per action, in this order: deal with the end window, take the food boost,
// play one unit card.
void DemoBot::PlayBattle(GameModeMainData& mode) {
  if (EndBattleWindow* window = mode.LevelData.EndBattleWindow.Get(); IsOpen(window)) {
    FinishBattle(*window);
    return;
  }
  if (battleTime_ >= kBattleShotDelay) TakeShot("battle.png", CurrentRun().battleShot);
  if (TakeFoodBoost()) return;

  const BattleField* field = mode.LevelData.BattleField.Get();
  const FoodGenerator* food = mode.UnitsData.FoodGenerator.Get();
  if (!field || !food) return;
  // Holds one offer per entry of unitCards, in the same order, because the index ChooseCard
  // returns is used on that list. An empty card is entered as locked and not skipped, or the later
  // indexes would shift.
  std::vector<CardOffer> offers;
  for (const auto& [card, unit] : field->unitCards())
    offers.push_back({unit->FoodPrice, !card || card->IsLocked()});
  UnitsManager* units = UnitsManager::Instance();
  const BattleGlance glance{.food = food->FoodCount(),
                            .playerUnits = units ? CountUnits(units->playerUnits()) : 0,
                            .enemyUnits = units ? CountUnits(units->enemyUnits()) : 0};
  // Using the picked card relies on ChooseCard passing over locked offers, the form an empty card
  // was given above.
  if (const auto pick = ChooseCard(offers, glance))
    Tap(field->unitCards()[*pick].first->selectBtn.Get());
}

bool DemoBot::TakeFoodBoost() {
  const LevelManager* levels = LevelManager::Instance();
  Run& run = CurrentRun();
  // The boost is kept for a campaign battle at the newest location, after at least one defeat
  // there since the tallies were last cleared.
  if (boostTaken_ || InDungeon() || !levels || run.lossesAtNewest < 1 ||
      levels->CurrentLevelIndex() != NewestLocation(*levels))
    return false;
  // The timeline is part of the key: location 2 in timeline 0 and location 2 in timeline 1 can
  // each have a boost.
  const std::pair at{levels->currentTimeline(), levels->CurrentLevelIndex()};
  if (run.boostedAt.contains(at)) return false;
  engine::GameObject* found = engine::GameObject::Find("FoodBoostButton");
  // Nothing is marked until the press goes through, so a button that is hidden or covered now is
  // tried again at the next action.
  if (!Tap(found ? found->GetComponent<engine::Button>() : nullptr)) return false;
  // This flag ends with the bot, while boostedAt lives in Run and also holds after a reload, when
  // the same location is fought again.
  boostTaken_ = true;
  run.boostedAt.insert(at);
  engine::Log::Info("Demo: food boost {} taken", ++CurrentRun().foodBoosts);
  return true;
}

void DemoBot::FinishBattle(EndBattleWindow& window) {
  if (endWindowTime_ < kEndWindowPause) return;
  TakeShot("end.png", CurrentRun().endShot);
  // Read before the press pays them: the dungeon's crystals, or the battle's purse.
  const std::optional<PlayedDungeon> dungeon = InDungeon() ? CurrentDungeon() : std::nullopt;
  const CurrencyManager* currency = CurrencyManager::Instance();
  const int coins = !InDungeon() && currency ? currency->InBattleCoinsCount() : 0;
  const int crystals =
      dungeon ? DungeonsManager::GetReward(*dungeon->data, dungeon->difficulty) : 0;
  // A refused press counts nothing and is repeated at the next action. The battle number goes up
  // before LogBattle, which writes it as it stands.
  if (!Tap(window.closeBtn.Get())) return;
  ++CurrentRun().battles;
  engine::Log::Info("Demo: battle {} collected", CurrentRun().battles);
  LogBattle(coins, crystals);
}

void DemoBot::LogBattle(int coins, int crystals) const {
  const auto& file = engine::LaunchOptions::Get().demoLog;
  const LevelManager* levels = LevelManager::Instance();
  if (file.empty() || !levels) return;
  Run& run = CurrentRun();
  // The win and the length come from the fields the event callback set, not from the current
  // state, which may have moved on since the battle ended.
  DemoLog::Entry entry{.battle = run.battles,
                       .dungeon = false,
                       .location = levels->CurrentLevelIndex(),
                       .dungeonName = {},
                       .difficulty = 0,
                       .win = won_,
                       .seconds = battleLength_,
                       .coins = coins,
                       .crystals = crystals,
                       .locationsCompleted = levels->locationsCompleted(),
                       .age = levels->PlayerAgeIndex(),
                       .timeline = levels->currentTimeline(),
                       .questsCollected = run.questsCollected,
                       .cardUpgrades = run.cardUpgrades,
                       .foodBoosts = run.foodBoosts,
                       .crystalsSpent = run.crystalsSpent,
                       .playedSeconds = engine::Time::realtimeSinceStartup()};
  // After a collected battle these are read once the close press has been made, whereas the coins
  // and crystals passed in were read before it.
  if (const CurrencyManager* currency = CurrencyManager::Instance()) {
    entry.coinsHeld = currency->CoinsCount();
    entry.crystalsHeld = currency->CrystalsCount();
  }
  if (const SaveData* save = CurrentSave())
    entry.cardsOwned = static_cast<int>(
        std::count_if(save->BonusCardInGamesDatas.begin(), save->BonusCardInGamesDatas.end(),
                      [](const auto& card) { return card.Bought; }));
  // The highest of the best difficulties over the configured dungeons, not the best of the dungeon
  // just played.
  if (const CoreScriptable* core = CurrentCore())
    for (const DungeonData& dungeon : core->DungeonDatas)
      entry.bestDungeon = std::max(entry.bestDungeon, DungeonsManager::BestDifficulty(dungeon));
  if (const std::optional<PlayedDungeon> dungeon = InDungeon() ? CurrentDungeon() : std::nullopt) {
    entry.dungeon = true;
    entry.dungeonName = dungeon->data->Name;
    entry.difficulty = dungeon->difficulty;
  }
  // The last argument is true for the first entry since the run began or was reset; the flag is
  // set after the call for that reason.
  DemoLog::Append(file, entry, !run.logged);
  run.logged = true;
}

void DemoBot::Shop() {
  // Zero or less means no limit. With 3, the bot asks to quit at the first menu it reaches with
  // three or more battles counted, so a battle under way is not cut short.
  const int battles = engine::LaunchOptions::Get().demoBattles;
  if (battles > 0 && CurrentRun().battles >= battles) {
    engine::Log::Info("Demo: {} battles played", CurrentRun().battles);
    engine::Application::RequestQuit();
    return;
  }
  // Once shopping is done the empty Purchase has kind None, which Perform turns into starting a
  // battle.
  const Purchase purchase = shoppingDone_ ? Purchase{} : ChoosePurchase();
  // The card details lie over the tabs: closed first unless an upgrade is pressed in them.
  const bool upgrading = purchase.kind == Purchase::Kind::CardUpgrade;
  const Step step = !upgrading && CloseCardInformation() ? Step::Pressed : Perform(purchase);
  // Counts refusals in a row, since a successful press clears them. At kShoppingAttempts this bot
  // stops shopping and heads for the next battle, so a purchase whose button keeps refusing does
  // not hold it in the menu.
  if (step == Step::Refused && ++refusedPresses_ >= kShoppingAttempts) shoppingDone_ = true;
  if (step == Step::Pressed) refusedPresses_ = 0;
}

DemoBot::Step DemoBot::Perform(const Purchase& purchase) {
  // Leaving out a default lets the compiler warn when a new kind is added. Units, food and health
  // break out to the shared Buy below.
  switch (purchase.kind) {
    case Purchase::Kind::None:
      return StartBattle();
    case Purchase::Kind::Evolve:
    case Purchase::Kind::Travel:
      return Evolve(purchase);
    case Purchase::Kind::Card:
    case Purchase::Kind::TenCards:
      return BuyCards(purchase);
    case Purchase::Kind::Dungeon:
      return EnterDungeon(purchase);
    case Purchase::Kind::Quest:
      return CollectQuest();
    case Purchase::Kind::FreeCrystalsAd:
      return WatchFreeCrystalsAd();
    case Purchase::Kind::CardUpgrade:
      return UpgradeCard(purchase);
    case Purchase::Kind::Unit:
    case Purchase::Kind::Food:
    case Purchase::Kind::Health:
      break;
  }
  return Buy(purchase);
}

Purchase DemoBot::ChoosePurchase() const {
  // Coin purchases come first, then quests, cards and ads, then dungeons. An empty Purchase at the
  // end means nothing is left to do but fight.
  if (const Purchase coins = ChooseCoinPurchase(); coins.kind != Purchase::Kind::None) return coins;
  const UIManager* ui = UIManager::Instance();
  const TabsWindow* bar = ui ? ui->mainTabsWindow.Get() : nullptr;
  // A tab the tutorial still locks is left alone, as a player would.
  if (const Purchase reward =
          ChooseReward(TabReachable(bar, TabType::MainCards), TabReachable(bar, TabType::MainShop));
      reward.kind != Purchase::Kind::None)
    return reward;
  return TabReachable(bar, TabType::MainDungeons) ? ChooseDungeon() : Purchase{};
}

Purchase DemoBot::ChooseReward(bool cardsOpen, bool shopOpen) const {
  const CurrencyManager* currency = CurrencyManager::Instance();
  BonusCardsManager* cards = BonusCardsManager::Instance();
  if (!currency || !cards) return {};
  const QuestsManager* quests = QuestsManager::Instance();
  const MyAdsManager* ads = MyAdsManager::Instance();
  std::vector<OwnedCard> owned;
  for (const engine::Ref<BonusCard>& tile : cards->ActiveCards()) {
    // The entry is added before the tile is examined, so owned keeps the order and length of
    // ActiveCards. UpgradeCard uses the chosen slot as an index into that list.
    const std::size_t slot = owned.size();
    OwnedCard& card = owned.emplace_back();
    const BonusCardInGameData* record =
        tile && tile->cardData() ? cards->GetCardInGameData(tile->cardData()->Name) : nullptr;
    // A tile whose press was refused kTileAttempts times is reported as out of reach for the rest
    // of this bot's life. A slot beyond the end of tileRefusals_ has had no refusals.
    card.reachable =
        record && (slot >= tileRefusals_.size() || tileRefusals_[slot] < kTileAttempts);
    if (!record) continue;
    card.level = record->Level;
    card.collected = record->CardsCollected;
  }
  return NextReward(
      {.questReady = quests && quests->IsAnyQuestActive() && quests->IsActiveQuestComplete(),
       .cardsOpen = cardsOpen,
       .owned = owned,
       .shop = {.crystals = currency->CrystalsCount(),
                .cardPrice = cards->bonusCardPrice,
                .tenCardsPrice = cards->bunchBonusCardsPrice},
       .ad = {.questWantsAds = quests && quests->IsAnyQuestActive() &&
                               quests->activeQuestType() == QuestType::WatchAds,
              .offered = shopOpen && ads && ads->RewardedAdsReady() && ads->FreeCrystalsAvailable(),
              .pressed = adPressed_}});
}

Purchase DemoBot::ChooseDungeon() const {
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  if (!dungeons) return {};
  const Run& run = CurrentRun();
  std::vector<DungeonOffer> offers;
  for (const engine::Ref<DungeonCard>& card : dungeons->activeDungeonCards()) {
    const std::size_t index = offers.size();
    DungeonOffer& offer = offers.emplace_back();
    // An empty card keeps its place with a default offer, so the indexes after it still match both
    // the cards and the defeat records.
    if (!card || !card->data()) continue;
    offer.open = !card->Locked();
    offer.best = DungeonsManager::BestDifficulty(*card->data());
    // Defeats recorded under another strength are ignored here but not erased; DungeonOver
    // replaces them at that dungeon's next defeat.
    if (index >= run.dungeonDefeats.size() || run.dungeonDefeats[index].state != DungeonStrength())
      continue;
    // Finds the lowest difficulty lost often enough. If the limit were 2, the counts {1: 1, 3: 2,
    // 4: 5} would give 3: difficulty 1 is passed over and the loop stops before reaching 4.
    for (const auto& [difficulty, defeats] : run.dungeonDefeats[index].byDifficulty) {
      if (defeats < kDungeonTriesUnchanged) continue;
      offer.lostTooOftenAt = difficulty;
      break;
    }
  }
  const MyAdsManager* ads = MyAdsManager::Instance();
  // The ad entry needs three things: this bot has not pressed one yet, enough campaign battles
  // have passed since the last, and an ad is ready.
  return NextDungeon({.keys = dungeons->KeysCount(),
                      .adReady = !dungeonAdPressed_ &&
                                 run.campaignSinceDungeonAd >= kCampaignBattlesPerDungeonAd &&
                                 ads && ads->RewardedAdsReady(),
                      .hardest = DungeonsManager::kMaxDifficulty,
                      .dungeons = offers});
}

Purchase DemoBot::ChooseCoinPurchase() const {
  const CurrencyManager* currency = CurrencyManager::Instance();
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  const LevelManager* levels = LevelManager::Instance();
  if (!currency || !upgrades || !levels) return {};
  std::vector<RosterOffer> roster;
  for (const auto& card : levels->buyUnitCards()) {
    const UnitData* unit = card ? card->UnitData() : nullptr;
    // Stops at the first empty card and does not skip it, so a position in roster is also the
    // position in buyUnitCards, which Buy uses to find the button.
    if (!unit) break;
    roster.push_back({levels->UnitPrice(*unit), unit->Bought});
  }
  const EvolutionManager* evolution = EvolutionManager::Instance();
  // The evolution price is rounded up: 10.2 becomes 11, because 10 coins would not cover it.
  // Saving for evolution is on while the player's age is behind the newest location, for example
  // age 1 with location 2 open.
  return NextPurchase(
      {.coins = currency->CoinsCount(),
       .foodPrice = upgrades->CalculatePrice(upgrades->FoodLevel, upgrades->UpgradeFoodPriceInfo),
       .healthPrice =
           upgrades->CalculatePrice(upgrades->HealthLevel, upgrades->UpgradeHealthPriceInfo),
       .roster = roster,
       .canEvolve = evolution && !levels->MaxAge(),
       .evolvePrice = evolution ? static_cast<int>(std::ceil(evolution->evolvePrice)) : 0,
       .saveForEvolution = levels->PlayerAgeIndex() < NewestLocation(*levels),
       .timelineComplete = levels->AllLocationsComplete()});
}

DemoBot::Step DemoBot::Evolve(const Purchase& purchase) {
  const UIManager* ui = UIManager::Instance();
  EvolutionManager* evolution = EvolutionManager::Instance();
  if (!ui || !evolution) return Step::Refused;
  // The outer bar goes first, then the bar inside the upgrades tab. A tab press ends the turn, so
  // up to two actions can pass before the button itself is tried.
  for (const auto& [bar, tab] : {std::pair{ui->mainTabsWindow.Get(), TabType::MainUpgrades},
                                 std::pair{ui->upgradeTabsWindow.Get(), TabType::SubEvolution}}) {
    if (const Step step = ShowTab(bar, tab); step != Step::Ready) return step;
  }
  if (purchase.kind == Purchase::Kind::Evolve) {
    if (!Tap(evolution->evolveBtn.Get())) return Step::Refused;
    // The press asks first, and the bot means it: it answers before the window has flown in.
    for (UIWindow* window : UIWindow::OpenPopUps())
      if (auto* question = dynamic_cast<ConfirmWindow*>(window)) question->Answer(true);
    // Evolving makes the army stronger, so earlier defeats no longer speak against the newest
    // location.
    CurrentRun().BackToNewest();
    engine::Log::Info("Demo: evolved to age {}", LevelManager::Instance()->PlayerAgeIndex());
    return Step::Pressed;
  }
  const TimelineView* view = evolution->timelineView.Get();
  const LevelManager* levels = LevelManager::Instance();
  // Read before the press, since the reset may change it. The log counts from one, so timeline 0
  // is reported as 1.
  const int timeline = levels ? levels->currentTimeline() : 0;
  if (!view || !Tap(view->resetTimelineBtn.Get())) return Step::Refused;
  CurrentRun().BackToNewest();
  engine::Log::Info("Demo: timeline {} complete after {} battles", timeline + 1,
                    CurrentRun().battles);
  return Step::Pressed;
}

DemoBot::Step DemoBot::Buy(const Purchase& purchase) {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return Step::Refused;
  // Units are bought on the battle tab; food and health are bought on the upgrades tab further
  // down.
  if (purchase.kind == Purchase::Kind::Unit) {
    if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainBattle);
        step != Step::Ready)
      return step;
    const LevelManager* levels = LevelManager::Instance();
    // The slot is a position in the roster ChooseCoinPurchase built; at() throws if it lies
    // outside the list.
    const BuyUnitCard* card =
        levels ? levels->buyUnitCards().at(static_cast<std::size_t>(purchase.slot)).Get() : nullptr;
    return card && Tap(card->buyBtn.Get()) ? Step::Pressed : Step::Refused;
  }
  for (const auto& [bar, tab] : {std::pair{ui->mainTabsWindow.Get(), TabType::MainUpgrades},
                                 std::pair{ui->upgradeTabsWindow.Get(), TabType::SubUpgrades}}) {
    if (const Step step = ShowTab(bar, tab); step != Step::Ready) return step;
  }
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  if (!upgrades) return Step::Refused;
  // Perform sends just units, food and health here, and units have returned by now, so what is not
  // food is health.
  ButtonPressTracker* tracker = purchase.kind == Purchase::Kind::Food
                                    ? upgrades->upgradeFoodBtn.Get()
                                    : upgrades->upgradeHealthBtn.Get();
  return Tap(ButtonOf(tracker)) ? Step::Pressed : Step::Refused;
}

DemoBot::Step DemoBot::BuyCards(const Purchase& purchase) {
  const UIManager* ui = UIManager::Instance();
  const BonusCardsManager* cards = BonusCardsManager::Instance();
  if (!ui || !cards) return Step::Refused;
  if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainCards); step != Step::Ready)
    return step;
  const bool ten = purchase.kind == Purchase::Kind::TenCards;
  const CurrencyManager* currency = CurrencyManager::Instance();
  const int crystals = currency ? currency->CrystalsCount() : 0;
  if (!Tap(ten ? cards->buyBunchCardsBtn.Get() : cards->buyCardBtn.Get())) return Step::Refused;
  // The spending is measured and not taken from the price: 120 crystals before and 100 after add
  // 20. The max keeps a balance that rose during the press from lowering the total.
  if (currency) CurrentRun().crystalsSpent += std::max(0, crystals - currency->CrystalsCount());
  engine::Log::Info("Demo: bought {}", ten ? "10 cards" : "1 card");
  return Step::Pressed;
}

DemoBot::Step DemoBot::CollectQuest() {
  const UIManager* ui = UIManager::Instance();
  const QuestsManager* quests = QuestsManager::Instance();
  if (!ui || !quests) return Step::Refused;
  if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainBattle); step != Step::Ready)
    return step;
  // The quest and the count are read before the press, since collecting may make another quest the
  // active one.
  const QuestScriptable* quest = quests->GetQuest(quests->activeQuestType());
  const int collected = quests->QuestsCompleted();
  // A press that leaves the completed count unchanged is a refusal, so it adds to refusedPresses_
  // instead of clearing it.
  if (!Tap(QuestPanel()) || quests->QuestsCompleted() == collected) return Step::Refused;
  ++CurrentRun().questsCollected;
  engine::Log::Info("Demo: collected a quest's {} crystals",
                    quest ? static_cast<int>(quest->Reward) : 0);
  return Step::Pressed;
}

DemoBot::Step DemoBot::WatchFreeCrystalsAd() {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return Step::Refused;
  const Step shown = ShowTab(ui->mainTabsWindow.Get(), TabType::MainShop);
  // Returns before adPressed_ is set: opening the tab used up this turn, and the ad must still be
  // open to choice at the next one.
  if (shown == Step::Pressed) return shown;
  // Whatever comes of it, the ad waits for the next menu: a refusal is not pressed over and over.
  adPressed_ = true;
  if (shown == Step::Refused) return shown;
  engine::GameObject* found = engine::GameObject::Find("FreeCrystalsButton");
  if (!Tap(found ? found->GetComponent<engine::Button>() : nullptr)) return Step::Refused;
  // The display fails at once, or the ad plays on until the overlay goes.
  if (!AdPlaying()) {
    // The press went through, so it counts as pressed but not as an ad watched.
    engine::Log::Info("Demo: the free-crystals ad did not play");
    return Step::Pressed;
  }
  ++CurrentRun().adsWatched;
  engine::Log::Info("Demo: watching free-crystals ad {}", CurrentRun().adsWatched);
  return Step::Pressed;
}

// False means either that nothing was open or that the close button refused. In both cases Shop
// goes on to the purchase in the same turn.
bool DemoBot::CloseCardInformation() {
  const BonusCardsManager* cards = BonusCardsManager::Instance();
  const CardInformationWindow* window = cards ? cards->cardInformationWindow.Get() : nullptr;
  return IsOpen(window) && Tap(window->closeBtn.Get());
}

// Reaches the upgrade one press per action: open the cards tab, close another card's details, open
// this card's tile, press upgrade. What is already on screen tells which step comes next, so no
// progress is stored.
DemoBot::Step DemoBot::UpgradeCard(const Purchase& purchase) {
  const UIManager* ui = UIManager::Instance();
  BonusCardsManager* cards = BonusCardsManager::Instance();
  if (!ui || !cards || !cards->cardInformationWindow) return Step::Refused;
  if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainCards); step != Step::Ready)
    return step;
  const auto& tiles = cards->ActiveCards();
  const auto slot = static_cast<std::size_t>(purchase.slot);
  const BonusCard* tile = slot < tiles.size() ? tiles[slot].Get() : nullptr;
  const CardInformationWindow& window = *cards->cardInformationWindow;
  if (!tile || !tile->cardData()) return Step::Refused;
  if (IsOpen(&window) && !ShowsCard(window, *tile))
    return Tap(window.closeBtn.Get()) ? Step::Pressed : Step::Refused;
  if (!IsOpen(&window)) {
    if (Tap(tile->actionBtn.Get())) return Step::Pressed;
    if (tileRefusals_.size() <= slot) tileRefusals_.resize(slot + 1);
    // ChooseReward reads these counts and stops offering a tile that keeps refusing, which leaves
    // the other cards their turn.
    ++tileRefusals_[slot];
    return Step::Refused;
  }
  const BonusCardInGameData* record = cards->GetCardInGameData(tile->cardData()->Name);
  // The level is copied before the press and the same record is read again after it. An unchanged
  // level means no upgrade took place, and the step is reported as refused.
  const int level = record ? record->Level : 0;
  if (!Tap(window.upgradeBtn.Get()) || !record || record->Level == level) return Step::Refused;
  ++CurrentRun().cardUpgrades;
  engine::Log::Info("Demo: upgraded card \"{}\" to level {}", tile->cardData()->Name,
                    record->Level + 1);
  return Step::Pressed;
}

DemoBot::Step DemoBot::EnterDungeon(const Purchase& purchase) {
  const UIManager* ui = UIManager::Instance();
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  if (!ui || !dungeons) return Step::Refused;
  if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainDungeons);
      step != Step::Ready)
    return step;
  DungeonEnterWindow* window = dungeons->dungeonEnterWindow.Get();
  if (!window) return Step::Refused;
  // The window is matched to the slot whose card this bot pressed. If it is open for another slot
  // it is closed first, and the right card is pressed at a later action.
  if (IsOpen(window) && enterWindowFor_ != purchase.slot)
    return Tap(window->closeBtn.Get()) ? Step::Pressed : Step::Refused;
  if (!IsOpen(window)) {
    const auto& cards = dungeons->activeDungeonCards();
    const auto slot = static_cast<std::size_t>(purchase.slot);
    const DungeonCard* card = slot < cards.size() ? cards[slot].Get() : nullptr;
    if (!card || !Tap(card->actionBtn.Get())) return Step::Refused;
    enterWindowFor_ = purchase.slot;
    return Step::Pressed;
  }
  // One press of a switch per action, with the difference checked again next time, so the bot
  // settles on the wanted difficulty even if the window opened above or below it.
  if (window->difficulty() != purchase.difficulty) {
    const bool up = window->difficulty() < purchase.difficulty;
    return Tap(up ? window->rightSwitchBtn.Get() : window->leftSwitchBtn.Get()) ? Step::Pressed
                                                                                : Step::Refused;
  }
  if (!Tap(purchase.byAd ? window->adsEnterBtn.Get() : window->enterBtn.Get()))
    return Step::Refused;
  // An ad that does not play waits for the next menu, as the shop's does.
  if (purchase.byAd) {
    // Set once the entry press is accepted. The flag holds this bot back from another ad entry,
    // and the zeroed count holds back the bots after it until enough campaign battles are played.
    dungeonAdPressed_ = true;
    CurrentRun().campaignSinceDungeonAd = 0;
  }
  engine::Log::Info("Demo: battle {} started in dungeon \"{}\" at 1-{}{}", CurrentRun().battles + 1,
                    dungeons->PlayedDungeon() ? dungeons->PlayedDungeon()->Name : "",
                    purchase.difficulty + 1, purchase.byAd ? " through its ad" : "");
  return Step::Pressed;
}

DemoBot::Step DemoBot::StartBattle() {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return Step::Refused;
  if (const Step step = ShowTab(ui->mainTabsWindow.Get(), TabType::MainBattle); step != Step::Ready)
    return step;
  // The location is settled before the battle button is pressed. A switch press returns Pressed
  // and ends the turn, so moving several locations takes several actions.
  if (const Step step = ChooseLocation(); step != Step::Ready) return step;
  if (!Tap(ui->battleBtn.Get())) return Step::Refused;
  engine::Log::Info("Demo: battle {} started", CurrentRun().battles + 1);
  return Step::Pressed;
}

DemoBot::Step DemoBot::ChooseLocation() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) return Step::Refused;
  // The game:: prefix is needed: inside the class the plain name finds this member function and
  // not the free function that makes the decision.
  const int target = game::ChooseLocation({.newest = NewestLocation(*levels),
                                           .playerAge = levels->PlayerAgeIndex(),
                                           .lossesAtNewest = CurrentRun().lossesAtNewest,
                                           .lossesAway = CurrentRun().lossesAway});
  const int current = levels->CurrentLevelIndex();
  if (current == target) return Step::Ready;
  engine::Button* button =
      current < target ? levels->switchToNextLvlBtn.Get() : levels->switchToPrevLvlBtn.Get();
  // A location button it cannot press (hidden or covered): it fights where it stands.
  return Tap(button) ? Step::Pressed : Step::Ready;
}

// Ready means the tab was showing before the call. A press that opens it returns Pressed, so
// callers stop there and touch the tab's widgets at a later action.
DemoBot::Step DemoBot::ShowTab(TabsWindow* bar, TabType type) {
  if (!bar) return Step::Refused;
  if (bar->CurrentTabType() == type) return Step::Ready;
  for (const auto& tab : bar->ActiveTabs()) {
    if (tab && tab->tabType == type)
      return Tap(tab->selectBtn.Get()) ? Step::Pressed : Step::Refused;
  }
  // The bar has no active tab of this type, so there is nothing to press.
  return Step::Refused;
}

void DemoBot::TakeShot(const std::string& name, bool& taken) const {
  const auto& folder = engine::LaunchOptions::Get().demoShots;
  if (taken || folder.empty()) return;
  // Marked before the attempt, so a failed screenshot is not tried again on later actions. Without
  // a shots folder the flag stays clear.
  taken = true;
  const std::string path = (folder / name).string();
  if (engine::Window::Screenshot(path)) engine::Log::Info("Demo: saved {}", path);
}

}  // namespace game
