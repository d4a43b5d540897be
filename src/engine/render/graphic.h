#pragma once

#include <glm/glm.hpp>

#include "engine/render/rect.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RenderContext;

// Something a canvas draws. Draw is called once per frame, in hierarchy order (depth first, by
// sibling index, a child over its parent), while the graphic is active and enabled.
class Graphic : public Behaviour {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Multiplies color while drawing; buttons drive it for their state tint.
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  glm::vec4 drawColor() const { return color_ * tint_; }

  // Whether presses stop at this graphic (see EventSystem).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // How far the area that takes presses reaches beyond (negative) or stays inside (positive)
  // localRect on each side: left, bottom, right, top, in the object's own units. A small button
  // on a big card can take presses on the whole card.
  const glm::vec4& raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(const glm::vec4& padding) { raycastPadding_ = padding; }

  // The area covered in the object's own space: its RectTransform's rect, else empty.
  virtual Rect localRect() const;
  // True when the canvas point lies on the graphic (inside localRect and its padding by default).
  virtual bool Raycast(glm::vec2 canvasPoint) const;

  virtual void Draw(RenderContext& context) = 0;
  // Called instead of Draw while the graphic is hidden under a screen cover: starts the slow
  // work its next Draw would wait for, draws nothing.
  virtual void Prefetch(const RenderContext& /*context*/) const {}
  // Whether the graphic, drawn now, hides the whole canvas area: an opaque, full-strength
  // picture over all of it. What is drawn before it then needs no drawing.
  virtual bool CoversCanvas() const { return false; }

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
  glm::vec4 raycastPadding_{0.0f};
};

}  // namespace engine
