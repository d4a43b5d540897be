#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/graphic.h"

namespace engine {

class CanvasGroup;
class Sprite;

// A sprite (or a plain colour when it has none) over the RectTransform's rect; on a plain
// Transform it shows the sprite at its natural size around the object's position.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
  // 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0;
  static constexpr int kOriginRight = 1;
  static constexpr int kOriginBottom = 0;
  static constexpr int kOriginTop = 1;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // 0..1, clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Radial fills sweep clockwise unless this is off.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  // Shrinks the drawn area to the sprite's aspect ratio, centred on the rect's pivot.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  // Sizes the RectTransform to the sprite's natural size.
  void SetNativeSize();
  // Draws the picture a second time in color, as opaque as group's alpha: a flash that the group
  // fades over exactly what shows of the picture, with no tinted copy to keep posed beside it.
  void SetFlash(CanvasGroup* group, const glm::vec4& color);

  // Says the picture (or the plain colour) has no see-through pixel, so a full-strength image
  // over the whole canvas hides what is drawn before it. Off by default.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool value) { opaque_ = value; }

  Rect localRect() const override;
  void Draw(RenderContext& context) override;
  void Prefetch(const RenderContext& context) const override;
  bool CoversCanvas() const override;

 private:
  Rect DrawnRect() const;
  // The second pass's colour; transparent while no flash shows.
  glm::vec4 FlashColor(const glm::vec4& drawn) const;
  void DrawPass(RenderContext& context, const glm::mat4& world, const Rect& part, const Rect& uv,
                const glm::vec4& color) const;
  void DrawRadial(RenderContext& context, const Rect& area) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool opaque_ = false;
  Ref<CanvasGroup> flash_;
  glm::vec4 flashColor_{0.0f};
};

}  // namespace engine
