#pragma once

namespace game {

class EndBattleWindow;

// The end-of-battle windows, one per game mode, built hidden under a canvas of their own above
// the battle interface (and below the ads).
struct EndBattleWindows {
  EndBattleWindow* defaultMode = nullptr;
  EndBattleWindow* zombieMode = nullptr;
};

EndBattleWindows BuildEndBattleWindows();

// Hands each game mode its window; runs after the modes are set up (WireBattle).
void WireEndBattleWindows(const EndBattleWindows& windows);

}  // namespace game
