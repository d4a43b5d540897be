#pragma once

#include <span>
#include <string_view>

namespace game {

class GameManager;

// One step of the start-up: the manager it starts, by its class name, and its Init.
struct StartupStep {
  std::string_view manager;
  void (*init)();
};

// The managers of the scene "Game" in the order they start once the ad facade is ready, each
// Init completing before the next: currencies before the level flow that spends them, the main
// UI after the upgrades it shows, sound last. A manager missing from the scene is passed over.
std::span<const StartupStep> StartupSequence();

// Runs every step of StartupSequence().
void InitManagers();

// Gives the game manager its links to the subsystems above core: the ad facade start-up waits
// for, InitManagers, its rating and settings windows, the click sound and analytics.
void LinkGameManager(GameManager& manager);

}  // namespace game
