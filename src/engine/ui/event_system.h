#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Button;
class GameObject;
class Graphic;

// Turns the frame's pointer events (from Input) into handler calls, in the input phase.
// A press goes to the topmost raycast target under the pointer: canvases from the highest
// sortingOrder down, inside a canvas in reverse draw order, skipping inactive objects, graphics
// without raycastTarget and subtrees under a CanvasGroup that does not block raycasts. It then
// bubbles up to the nearest ancestor with a handler, so an overlay covering a button takes the
// press.
class EventSystem {
 public:
  // Reads Input's events for this frame and dispatches them; the input hook calls it.
  static void Update();
  // Whether a raycast target is under the current pointer position ("the pointer is over the
  // interface").
  static bool IsPointerOverGameObject();
  // The topmost raycast target under a screen point.
  static Graphic* Raycast(glm::vec2 screenPoint);
  // Presses button as a tap at its centre would, for keys and pads: only while it shows, takes
  // presses and nothing lies over it, so overlays and locks hold. True when it was pressed.
  static bool PressAsTap(Button* button);
  // Whether PressAsTap would press button now.
  static bool ReachableByTap(const Button* button);
  // The button or other click handler a hovering mouse is over (none under a finger, while the
  // pointer is held or outside the window); found once a frame, in the input phase.
  static GameObject* hovered() { return hovered_.Get(); }
  // The object that holds the current press, if any.
  static GameObject* pressed() { return press_.Get(); }
  // Drops any press or drag in progress (in-process restart, tests).
  static void Reset();

 private:
  static void PointerDown(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerUp(glm::vec2 position);
  static void Scroll(glm::vec2 position, glm::vec2 delta);

  static inline Ref<GameObject> press_;
  static inline Ref<GameObject> hovered_;
  static inline Ref<GameObject> dragTarget_;
  static inline PointerEventData event_;
  static inline bool dragging_ = false;
  static inline bool pointerHeld_ = false;
};

}  // namespace engine
