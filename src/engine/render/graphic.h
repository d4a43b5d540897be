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

  // The area covered in the object's own space: its RectTransform's rect, else empty.
  virtual Rect localRect() const;
  // True when the canvas point lies on the graphic (inside localRect by default).
  virtual bool Raycast(glm::vec2 canvasPoint) const;

  virtual void Draw(RenderContext& context) = 0;

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine
