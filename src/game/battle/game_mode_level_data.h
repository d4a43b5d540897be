#pragma once

#include "engine/core/ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BattleField;
class EndBattleWindow;
class Home;

// The level objects of one game mode; every reference points into the scene.
struct GameModeLevelData {
  engine::Ref<game::BattleField> BattleField;
  // The end-of-battle window of this mode.
  engine::Ref<game::EndBattleWindow> EndBattleWindow;
  // Where death marks are placed.
  engine::Ref<engine::Transform> DiePlacesParent;
  // Either base may be absent (the zombie dungeon has no enemy base).
  engine::Ref<Home> PlayerHome;
  engine::Ref<Home> EnemyHome;
  // Run-time: set when a level of this mode starts; stays set until the scene reloads.
  bool BattleStart = false;
};

}  // namespace game
