#pragma once

namespace game {

// The tabs of the main bar (Main…) and of the upgrades sub-bar (Sub…).
enum class TabType {
  MainBattle = 0,
  MainUpgrades = 1,
  MainCards = 2,
  MainShop = 3,
  MainDungeons = 4,
  SubUpgrades = 5,
  SubEvolution = 6,
};

}  // namespace game
