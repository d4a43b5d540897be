#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/demo/demo_decisions.h"
#include "game/ui/tab_type.h"

namespace game {

class EndBattleWindow;
struct GameModeMainData;
class TabsWindow;

// Plays the game by itself, one press at a time, through the same buttons a player taps: from
// the menu it starts a battle, in battle it saves food for the strongest unit unless the enemy
// presses (and takes the food boost's ad after a defeat at the newest location), at the end it
// collects the reward, and back in the menu it evolves as soon as it can pay, buys what the coins
// afford, collects a finished daily quest, watches the shop's ad while the quest asks for ads,
// upgrades the cards its duplicates pay for, buys cards with its crystals, enters a dungeon while
// it holds a key, or now and then through the dungeon's ad to climb to the next difficulty (never
// a difficulty lost twice since its cards and base health last changed),
// falls back to an older location to earn coins after two defeats at the newest and travels to the
// next timeline once every location is won. Saves screenshots of its first menu, battle and end
// window when asked, logs every battle it plays out when asked (DemoLog), and quits after a number
// of battles when asked (engine::LaunchOptions).
class DemoBot : public engine::Behaviour {
 public:
  // Real seconds between two presses, so someone watching can follow.
  static constexpr float kActionGap = 0.4f;
  // Real seconds the end window stays before the collect press.
  static constexpr float kEndWindowPause = 1.5f;
  // Game seconds into the first battle for its screenshot: the first units are fighting.
  static constexpr float kBattleShotDelay = 8.0f;
  // Presses refused in a row (one an action gap) before the bot stops shopping until the next
  // menu.
  static constexpr int kShoppingAttempts = 10;
  // Presses a card tile refused before the bot takes it for one scrolled out of the grid's view
  // and leaves its upgrade until the next menu.
  static constexpr int kTileAttempts = 3;

  // Adds the bot to the scene being built, when the launch asked for the demo.
  static void AddToScene();
  // Battles whose reward the bot collected since the run began; kept across scene reloads.
  static int BattlesPlayed();
  // A fresh run: no battles played, no screenshot taken.
  static void ResetRun();

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Step { Ready, Pressed, Refused };

  // Game seconds of the battle and real seconds of its end window, every frame.
  void UpdateClocks();
  // At most one press.
  void Act();
  // True while a pop-up lies over the menu or battle: the rating prompt, a pause window, a card
  // reveal; closing it is the press.
  bool CloseInterruptions();
  // On a first run: presses what the tutorial's finger points at, once per step and scene load
  // (a step the press did not end, such as an upgrade it cannot pay yet, is left to the usual
  // play).
  bool FollowTutorial();
  void PlayBattle(GameModeMainData& mode);
  // As a player would, not in every battle: the food boost's ad in a campaign battle at the
  // newest location after a defeat there, once a location and timeline, when the button is
  // offered. True when pressed.
  bool TakeFoodBoost();
  void FinishBattle(EndBattleWindow& window);
  // Notes the outcome at the newest location and logs the battle.
  void BattleOver(bool win) const;
  // Notes a dungeon's outcome; a lost one goes home without an end window, so it is counted and
  // logged here.
  void DungeonOver(bool win) const;
  void Shop();
  Step Perform(const Purchase& purchase);
  Step Buy(const Purchase& purchase);
  // Evolving and travelling are pressed on the evolution sub-tab.
  Step Evolve(const Purchase& purchase);
  // Buying cards is pressed on the cards tab; the reveal it opens is closed as an interruption.
  Step BuyCards(const Purchase& purchase);
  // Taps the quest panel on the battle tab.
  Step CollectQuest();
  // Opens the shop tab and presses its free-crystals ad, once a menu; the ad that plays is left
  // to run to its end.
  Step WatchFreeCrystalsAd();
  // Opens the card's details from its grid tile and presses the upgrade there.
  Step UpgradeCard(const Purchase& purchase);
  // True when a press closed the open card details.
  bool CloseCardInformation();
  // Opens the dungeon's entry pop-up, steps to the difficulty and enters.
  Step EnterDungeon(const Purchase& purchase);
  Step StartBattle();
  // One press toward the location the campaign calls for; Ready once it is chosen.
  Step ChooseLocation();
  Step ShowTab(TabsWindow* bar, TabType type);
  // What the coins buy, then a quest, the quest's ad, card upgrades and what the crystals buy,
  // then a dungeon; nothing: the battle.
  Purchase ChoosePurchase() const;
  Purchase ChooseCoinPurchase() const;
  // Cards only while their tab can be opened, the ad only while the shop's can.
  Purchase ChooseReward(bool cardsOpen, bool shopOpen) const;
  Purchase ChooseDungeon() const;
  void TakeShot(const std::string& name, bool& taken) const;
  // The battle just played out, in the demo log when one was asked for.
  void LogBattle(int coins, int crystals) const;

  // How the battle ended and its length, from the end-of-battle broadcast.
  bool won_ = false;
  float battleLength_ = 0;
  engine::Subscription levelComplete_;
  float untilNextAction_ = kActionGap;
  float endWindowTime_ = 0;
  float battleTime_ = 0;
  int refusedPresses_ = 0;
  int tutorialStepFollowed_ = -1;
  // The dungeon card whose entry pop-up the bot opened in this scene.
  int enterWindowFor_ = -1;
  bool shoppingDone_ = false;
  // The free-crystals ad was pressed for in this menu.
  bool adPressed_ = false;
  // The dungeon's ad entry was pressed for in this menu.
  bool dungeonAdPressed_ = false;
  // The food boost was taken in this battle.
  bool boostTaken_ = false;
  // Per tile of the cards grid: presses refused in this menu.
  std::vector<int> tileRefusals_;
};

}  // namespace game
