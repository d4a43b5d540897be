#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class RectTransform;

// Where to tap a widget: the screen pixel at the centre of its rect.
glm::vec2 ScreenCentreOf(const RectTransform& rect);
// Active in the hierarchy, effective alpha above zero (groups and its own graphic) and its rect
// overlapping the canvas and every mask above it.
bool IsVisible(const GameObject* object);
// Has a Button that is interactable, active and enabled, under groups that allow interaction.
bool IsInteractable(const GameObject* object);

}  // namespace engine
