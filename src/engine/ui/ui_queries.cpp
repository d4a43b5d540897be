/*
 * Answers questions about a widget's state from the scene tree: where its centre is on screen,
 * whether it can be seen and whether its button responds. IsVisible runs through a series of tests
 * and stops at the first that fails, from activity and alpha to the canvas and the masks above.
 */
#include "engine/ui/ui_queries.h"

#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Uses the rect's centre, not the pivot: a 100x50 rect with its pivot at the bottom left gives
// local (50, 25).
glm::vec2 ScreenCentreOf(const RectTransform& rect) {
  const glm::vec3 centre = rect.TransformPoint(glm::vec3(rect.rect().center(), 0));
  return Canvas::CanvasToScreen(glm::vec2(centre));
}

bool IsVisible(const GameObject* object) {
  if (!object || !object->activeInHierarchy() || object->IsDestroying()) return false;
  float alpha = CanvasGroup::EffectiveAlpha(object);
  // An object without a Graphic is judged by its groups' alpha alone.
  if (const Graphic* graphic = object->GetComponent<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) return false;
    alpha *= graphic->drawColor().a;
  }
  if (alpha <= 0) return false;
  const GameObject* root = object;
  while (root->parent()) root = root->parent();
  // The Canvas has to be on the topmost ancestor; one lower down isn't found.
  const Canvas* canvas = root->GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return false;
  const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
  const Rect bounds = rect ? rect->worldRect()
                           : Rect{glm::vec2(object->transform()->position()).x,
                                  glm::vec2(object->transform()->position()).y, 0, 0};
  // A rect without area, such as a plain Transform's, is tested as a point.
  const auto inside = [&bounds](const Rect& area) {
    return bounds.width > 0 || bounds.height > 0 ? area.Overlaps(bounds)
                                                 : area.Contains(bounds.min());
  };
  if (!inside({0, 0, CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight})) return false;
  for (const GameObject* up = object->parent(); up; up = up->parent())
    if (const auto* mask = up->GetComponent<RectMask2D>(); mask && !inside(mask->canvasRect()))
      return false;
  return true;
}

bool IsInteractable(const GameObject* object) {
  const Button* button = object ? object->GetComponent<Button>() : nullptr;
  return button && button->IsInteractable();
}

}  // namespace engine
