/*
 * Draws the enabled root canvases and converts points between screen and canvas. OnEnable and
 * OnDisable maintain the shared enabled_ list, DrawOrder filters and sorts it, and RenderAll
 * splits the result at the topmost canvas that hides everything below it. From there up, each
 * object tree is drawn depth first, parent before children, with group alpha and mask clips held
 * on the context around the subtree. Canvases under the cover only prefetch.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <iterator>

#include "engine/render/graphic.h"
#include "engine/render/render_context.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

void DrawGraphic(Graphic* graphic, RenderContext& context) {
  if (graphic->IsActiveAndEnabled() && !graphic->IsDestroying()) graphic->Draw(context);
}

void DrawObject(const GameObject& object, RenderContext& context) {
  if (!object.activeSelf()) return;
  const CanvasNode node = CanvasNode::Of(object);
  if (node.group) {
    // Leaves before anything is pushed, so pushes and pops stay paired, and the whole subtree is
    // skipped.
    if (node.group->alpha() <= 0) return;
    context.PushGroupAlpha(node.group->alpha());
  }
  if (node.severalGraphics) {
    for (const auto& c : object.components())
      if (auto* graphic = dynamic_cast<Graphic*>(c.get())) DrawGraphic(graphic, context);
  } else if (node.graphic) {
    DrawGraphic(node.graphic, context);
  }
  // A mask cuts what is below it, not its own graphic.
  if (node.mask) context.PushClip(node.mask->canvasRect());
  // Later siblings draw over earlier ones; raycasts in the event system walk the opposite way, so
  // a change of order here must be made there too.
  for (const auto& child : object.children()) DrawObject(*child, context);
  // Pops run in the reverse order of the pushes above.
  if (node.mask) context.PopClip();
  if (node.group) context.PopGroupAlpha();
}

// Hidden under a cover: what the object's graphics will need once it shows starts now.
void PrefetchObject(const GameObject& object, const RenderContext& context) {
  if (!object.activeSelf()) return;
  // What a draw would skip is left alone.
  if (const CanvasNode node = CanvasNode::Of(object); node.group && node.group->alpha() <= 0)
    return;
  for (const auto& c : object.components())
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get());
        graphic && graphic->IsActiveAndEnabled())
      graphic->Prefetch(context);
  for (const auto& child : object.children()) PrefetchObject(*child, context);
}

// A mask counts as see-through whatever its size, so a masked object is not taken for a cover.
bool SeeThrough(const GameObject& object) {
  const CanvasNode node = CanvasNode::Of(object);
  return node.mask || (node.group && node.group->alpha() < 1);
}

// A full-strength graphic straight under the canvas root that hides the whole canvas area.
bool CoversCanvas(const Canvas& canvas) {
  const GameObject& root = *canvas.gameObject();
  if (SeeThrough(root)) return false;
  // Looks only at direct children of the root, and at the first graphic on each. A cover nested
  // deeper is not found, and the canvases below it are then drawn as usual.
  for (const auto& child : root.children()) {
    if (!child->activeSelf() || SeeThrough(*child)) continue;
    const Graphic* graphic = CanvasNode::Of(*child).graphic;
    if (graphic && graphic->IsActiveAndEnabled() && graphic->CoversCanvas()) return true;
  }
  return false;
}

}  // namespace

CanvasFit Canvas::CurrentFit() {
  Window* window = Window::Current();
  if (!window) return CanvasFit::For({CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight});
  return CanvasFit::For(window->size());
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) {
  return CurrentFit().ScreenToCanvas(screenPixels);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) {
  return CurrentFit().CanvasToScreen(canvasPoint);
}

void Canvas::Awake() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight});
    rect->SetAnchoredPosition({0, 0});
  }
}

void Canvas::OnEnable() {
  enabled_.push_back(this);
}

void Canvas::OnDisable() {
  std::erase(enabled_, this);
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> order;
  // A canvas whose object has a parent is left out: DrawObject reaches its object through the
  // root's tree, so listing it would draw it twice.
  for (Canvas* canvas : enabled_)
    if (!canvas->IsDestroying() && !canvas->gameObject()->parent()) order.push_back(canvas);
  // Has to be a stable sort, as enabled_ is in enable order and ties must keep that order.
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return order;
}

void Canvas::RenderAll(RenderContext& context) {
  const std::vector<Canvas*> order = DrawOrder();
  // Canvases under a full-screen cover (a loading screen) are not drawn, but get their art
  // ready in the background for when the cover goes.
  auto cover = std::find_if(order.rbegin(), order.rend(),
                            [](const Canvas* canvas) { return CoversCanvas(*canvas); });
  // base() of a reverse iterator points one past the canvas found, hence prev. With order A, B, C
  // and B covering, base() is at C and firstShown at B: A is prefetched, B and C are drawn.
  const auto firstShown = cover == order.rend() ? order.begin() : std::prev(cover.base());
  for (auto it = order.begin(); it != firstShown; ++it)
    PrefetchObject(*(*it)->gameObject(), context);
  for (auto it = firstShown; it != order.end(); ++it) DrawObject(*(*it)->gameObject(), context);
}

}  // namespace engine
