#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class EvolutionManager;
class TimelineView;

// The evolution sub-panel: the default panel (timeline, the current and the next age with their
// icons, the evolve button with its price), the max-age panel and the complete panel with the
// travel to the next timeline. The view on the root switches between them.
struct EvolutionPanel {
  engine::Transform* root = nullptr;
  TimelineView* view = nullptr;
  engine::GameObject* defaultPanel = nullptr;
  engine::Text* timelineLabel = nullptr;
  engine::Transform* currentAgePoint = nullptr;
  engine::Text* currentAgeName = nullptr;
  engine::Transform* nextAgePoint = nullptr;
  engine::Text* nextAgeName = nullptr;
  engine::Button* evolveButton = nullptr;
  engine::Text* evolvePrice = nullptr;
  engine::GameObject* maxAgePanel = nullptr;
  engine::GameObject* completeTimelinePanel = nullptr;
  engine::Button* travelButton = nullptr;
  engine::Text* travelButtonLabel = nullptr;
};

// Builds the panels under parent, filling it; the default panel shows.
EvolutionPanel BuildEvolutionPanel(engine::Transform* parent);

// Gives the manager its buttons and labels; call before the level manager's Init.
void ConnectEvolutionPanel(EvolutionManager& manager, const EvolutionPanel& panel);

}  // namespace game
