#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The pop-up that closes a battle with a result. After a default battle, won or lost, it pays the
// coins collected in the battle, twice after a completed rewarded ad; after a won zombie dungeon,
// the dungeon's crystals. Each game mode has its own instance; the level flow shows it and then
// calls Init with the battle's result.
class EndBattleWindow : public UIWindow {
 public:
  // The double reward is offered from this default-mode battle on, the current one counted.
  static constexpr int kDoubleRewardFromBattle = 4;

  // Scene references.
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> doubleRewardBtn;
  // The window's title: what the reward is for.
  engine::Ref<engine::Text> labelTxt;
  engine::Ref<engine::Text> rewardTxt;
  engine::Ref<engine::Image> rewardIcon;
  // The banner above the title: victory or defeat, told apart by colour and by the icons beside
  // it as well as by the word.
  engine::Ref<engine::Text> resultTxt;
  std::vector<engine::Ref<engine::Image>> resultIcons;
  // After a defeat in the default mode: why, and what helps now. Absent in the dungeon's window.
  engine::Ref<engine::Text> adviceTxt;

  // Sets the window up for the current game mode and the result the level flow broadcast when
  // the battle ended (win: the enemy's base fell or the dungeon's waves were beaten); called
  // right after the window is shown.
  void Init(bool win);

 private:
  void InitDungeon();
  void InitDefault();
  void ShowResult(bool win);
  // Runs pay and hides the window, unless it has already paid since Init: a second press in the
  // frames before the scene reload must not pay again.
  void PayAndClose(const std::function<void()>& pay);
  void HideDoubleReward();
  void ShowCoins();

  // Coins of the last kills still fly to the purse while the window opens: the amount shown
  // follows them, so it is always what the collect pays.
  engine::Subscription purseChange_;
  bool paid_ = false;
};

}  // namespace game
