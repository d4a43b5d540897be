/*
 * Turns the frame's pointer events into handler calls on scene objects. Update plays the events in
 * order through PointerDown, PointerMove, PointerUp and Scroll, then works out the hovered object.
 * Raycast finds the topmost graphic at a point, and FindHandler climbs from it to the object that
 * handles the event. A press lives in shared static state from down to up, so those three steps
 * depend on each other's order. ReachableByTap and PressAsTap let code press a button under the
 * same targeting rules.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"

namespace engine {

namespace {

// Screen pixels a held pointer moves before the press turns into a drag.
constexpr float kDragThreshold = 10;

bool Accepts(const Graphic* graphic, glm::vec2 point) {
  return graphic->raycastTarget() && graphic->IsActiveAndEnabled() && !graphic->IsDestroying() &&
         graphic->Raycast(point);
}

// Children before their parent, last sibling first: the reverse of draw order.
Graphic* RaycastObject(const GameObject& object, glm::vec2 point) {
  if (!object.activeSelf()) return nullptr;
  const CanvasNode node = CanvasNode::Of(object);
  // Ends the descent, so the point passes through the whole subtree to whatever lies behind it.
  if (node.group && !node.group->blocksRaycasts()) return nullptr;
  // A point outside the mask misses the children only; the object's own graphics are still tested
  // below, just as DrawObject leaves them unclipped.
  if (!node.mask || node.mask->canvasRect().Contains(point)) {
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (Graphic* hit = RaycastObject(**it, point)) return hit;
  }
  if (node.severalGraphics) {
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
      if (auto* graphic = dynamic_cast<Graphic*>(it->get()); graphic && Accepts(graphic, point))
        return graphic;
  } else if (node.graphic && Accepts(node.graphic, point)) {
    return node.graphic;
  }
  return nullptr;
}

// The nearest object, from start up, with an active and enabled THandler.
template <typename THandler>
GameObject* FindHandler(GameObject* start) {
  // The climb lets a hit on a label inside a button count for the button.
  for (GameObject* object = start; object; object = object->parent()) {
    for (const auto& c : object->components())
      if (dynamic_cast<THandler*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying())
        return object;
  }
  return nullptr;
}

// Calls every active THandler on object. Index loop: a handler may add components.
template <typename THandler, typename TCall>
void Send(GameObject* object, TCall call) {
  if (!object) return;
  const auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* handler = dynamic_cast<THandler*>(c); handler && c->IsActiveAndEnabled())
      call(*handler);
  }
}

GameObject* TargetAt(glm::vec2 screen) {
  Graphic* hit = EventSystem::Raycast(screen);
  return hit ? hit->gameObject() : nullptr;
}

}  // namespace

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
  const glm::vec2 point = Canvas::ScreenToCanvas(screenPoint);
  // A point off the reference canvas hits nothing, even where a graphic reaches past the edge.
  if (!Rect{0, 0, CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight}.Contains(point))
    return nullptr;
  const std::vector<Canvas*> canvases = Canvas::DrawOrder();
  // Topmost canvas first, the reverse of drawing, so the graphic seen on top wins.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* hit = RaycastObject(*(*it)->gameObject(), point)) return hit;
  return nullptr;
}

bool EventSystem::ReachableByTap(const Button* button) {
  if (!button || !button->IsInteractable()) return false;
  const GameObject* object = button->gameObject();
  const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
  if (!rect || !IsVisible(object)) return false;
  // Makes the same choice as PointerDown, at the button's centre. A graphic over the centre blocks
  // the tap unless its nearest handler is this button, as with the button's own children.
  GameObject* target = TargetAt(ScreenCentreOf(*rect));
  GameObject* down = FindHandler<IPointerDownHandler>(target);
  return (down ? down : FindHandler<IPointerClickHandler>(target)) == object;
}

bool EventSystem::PressAsTap(Button* button) {
  if (!ReachableByTap(button)) return false;
  // Runs the click actions directly: no pointer events are sent, and a press in progress is left
  // as it is.
  button->onClick.Invoke();
  return true;
}

bool EventSystem::IsPointerOverGameObject() {
  return Input::hasPointer() && Raycast(Input::pointerPosition()) != nullptr;
}

void EventSystem::Update() {
  // Each event is handled on its own, so a down and an up within one frame still make a click.
  for (const PointerEvent& e : Input::frameEvents()) {
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        PointerDown(e.position);
        break;
      case PointerEvent::Kind::Move:
        PointerMove(e.position);
        break;
      case PointerEvent::Kind::Up:
        PointerUp(e.position);
        break;
      case PointerEvent::Kind::Wheel:
        Scroll(e.position, e.wheel);
        break;
    }
  }
  // Worked out after the events, so it reflects this frame's presses. Nothing is hovered while a
  // pointer is held.
  const bool hovers = Input::mouseHovers() && !pointerHeld_;
  hovered_ =
      hovers ? FindHandler<IPointerClickHandler>(TargetAt(Input::pointerPosition())) : nullptr;
}

// Forgets a press or drag in progress without sending its handlers an up or end-drag call.
void EventSystem::Reset() {
  press_.Reset();
  hovered_.Reset();
  dragTarget_.Reset();
  event_ = {};
  dragging_ = false;
  pointerHeld_ = false;
}

void EventSystem::PointerDown(glm::vec2 position) {
  // A second down without an up between them first ends the earlier press at its last known
  // position, so its handlers still get their closing calls.
  if (pointerHeld_) PointerUp(event_.position);
  GameObject* target = TargetAt(position);
  event_ = {};
  event_.position = position;
  event_.pressPosition = position;
  event_.target = target;
  pointerHeld_ = true;
  dragging_ = false;
  // Like a real press: the down handler takes it, else the nearest click handler.
  GameObject* down = FindHandler<IPointerDownHandler>(target);
  press_ = down ? down : FindHandler<IPointerClickHandler>(target);
  // Looked up apart from the press, so a button inside a draggable panel can take the press while
  // the panel takes the drag.
  dragTarget_ = FindHandler<IDragHandler>(target);
  Send<IPointerDownHandler>(down, [](IPointerDownHandler& h) { h.OnPointerDown(event_); });
}

void EventSystem::PointerMove(glm::vec2 position) {
  // Measured before position is overwritten, or the delta would be zero.
  event_.delta = position - event_.position;
  event_.position = position;
  if (!pointerHeld_) return;
  // Distance counts from where the press began, not from the last move: three moves of 4 pixels in
  // a line reach 4, 8 and 12, and the third starts the drag.
  if (!dragging_ && dragTarget_ &&
      glm::distance(position, event_.pressPosition) >= kDragThreshold) {
    dragging_ = true;
    Send<IBeginDragHandler>(dragTarget_.Get(), [](IBeginDragHandler& h) { h.OnBeginDrag(event_); });
    // A drag cancels the click; a press held by another object is released.
    if (press_ != dragTarget_)
      Send<IPointerUpHandler>(press_.Get(), [](IPointerUpHandler& h) { h.OnPointerUp(event_); });
    // With press_ empty, PointerUp sends no further up call and no click.
    press_.Reset();
  }
  // Not an else: the move that starts the drag also sends its first OnDrag, after OnBeginDrag.
  if (dragging_) Send<IDragHandler>(dragTarget_.Get(), [](IDragHandler& h) { h.OnDrag(event_); });
}

void EventSystem::PointerUp(glm::vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  if (!pointerHeld_) return;
  pointerHeld_ = false;
  GameObject* target = TargetAt(position);
  event_.target = target;
  GameObject* pressed = press_.Get();
  Send<IPointerUpHandler>(pressed, [](IPointerUpHandler& h) { h.OnPointerUp(event_); });
  // The release must resolve to the object that took the press. Sliding off a button before
  // letting go gives it the up call but no click.
  if (pressed && !dragging_ && FindHandler<IPointerClickHandler>(target) == pressed)
    Send<IPointerClickHandler>(pressed, [](IPointerClickHandler& h) { h.OnPointerClick(event_); });
  if (dragging_)
    Send<IEndDragHandler>(dragTarget_.Get(), [](IEndDragHandler& h) { h.OnEndDrag(event_); });
  press_.Reset();
  dragTarget_.Reset();
  dragging_ = false;
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
  // Uses its own event data, so scrolling during a press or drag leaves the position and delta in
  // event_ untouched.
  PointerEventData scroll;
  scroll.position = position;
  scroll.scrollDelta = delta;
  scroll.target = TargetAt(position);
  Send<IScrollHandler>(FindHandler<IScrollHandler>(scroll.target.Get()),
                       [&scroll](IScrollHandler& h) { h.OnScroll(scroll); });
}

}  // namespace engine
