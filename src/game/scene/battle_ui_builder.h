#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FoodGenerator;
class FoodGeneratorView;

// One game mode's battle interface: the row the unit cards are put in when a battle starts, the
// food counter with its bar, and a pause button. Hidden until a battle starts.
struct BattleUi {
  engine::GameObject* root = nullptr;
  engine::Transform* unitCardsLayout = nullptr;
  // Produces only while the interface is shown.
  FoodGenerator* foodGenerator = nullptr;
  FoodGeneratorView* foodView = nullptr;
  engine::Button* pauseButton = nullptr;
};

struct BattleUis {
  // The pause button of this one is "PauseButton".
  BattleUi defaultMode;
  // Its pause button is "DungeonPauseButton".
  BattleUi zombieMode;
};

BattleUis BuildBattleUis();

}  // namespace game
