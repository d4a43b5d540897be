#pragma once

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class FoodGeneratorView;

// The battle interface of one game mode.
struct GameModeUIData {
  // Root of the battle interface, shown when a battle starts.
  engine::Ref<engine::GameObject> BattleUI;
  engine::Ref<FoodGeneratorView> FoodView;
};

}  // namespace game
