/*
 * Draws a sprite or a plain colour over a rect, whole or partly filled. Drawing starts from
 * DrawnRect, which fits localRect to the sprite's aspect ratio when asked. Straight fills crop the
 * rect and its texture range together and go through DrawPass, while radial fills build their own
 * triangles in DrawRadial. Prefetch and CoversCanvas work from the same DrawnRect, so what they
 * report matches where the picture lands.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/canvas_fit.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/world_projection.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Where a ray from the rect's centre at angle (radians) leaves the rect.
glm::vec2 EdgePoint(const Rect& area, float angle) {
  const glm::vec2 half = area.size() * 0.5f;
  const glm::vec2 dir(std::cos(angle), std::sin(angle));
  // A ray parallel to a pair of sides never meets them; infinity lets the other distance win the
  // min below and avoids a division by zero.
  const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
  const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
  return area.center() + dir * std::min(tx, ty);
}

// Angles run counter-clockwise from +X. An origin other than 1, 2 or 3 starts at the bottom.
float RadialStart(int origin) {
  constexpr float kQuarter = glm::half_pi<float>();
  switch (origin) {
    case 1:
      return 0;  // right
    case 2:
      return kQuarter;  // top
    case 3:
      return 2 * kQuarter;  // left
    default:
      return -kQuarter;  // bottom
  }
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// Does nothing without both a RectTransform and a sprite.
void Image::SetNativeSize() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!rect || !sprite_) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size().x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size().y);
}

void Image::SetFlash(CanvasGroup* group, const glm::vec4& color) {
  flash_ = group;
  flashColor_ = color;
}

glm::vec4 Image::FlashColor(const glm::vec4& drawn) const {
  const CanvasGroup* group = flash_.Get();
  if (!group) return glm::vec4(0.0f);
  // The alphas multiply, so the flash fades with the picture as well as with the group: 0.8 * 0.5
  // * 0.5 = 0.2.
  return {glm::vec3(flashColor_), flashColor_.a * group->alpha() * drawn.a};
}

Rect Image::localRect() const {
  // Only a sprite on a plain Transform is centred on the origin at its own size; with no sprite
  // there is no natural size to use.
  if (dynamic_cast<const RectTransform*>(transform()) || !sprite_) return Graphic::localRect();
  const glm::vec2 size = sprite_->size();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Rect Image::DrawnRect() const {
  Rect area = localRect();
  // The empty-area check also keeps the ratio below from dividing by zero.
  if (!preserveAspect_ || !sprite_ || area.width <= 0 || area.height <= 0) return area;
  const float spriteRatio = sprite_->size().x / sprite_->size().y;
  glm::vec2 pivot(0.5f);
  if (auto* rect = dynamic_cast<const RectTransform*>(transform())) pivot = rect->pivot();
  // Shrinks towards the pivot along the axis that is too long.
  if (spriteRatio > area.width / area.height) {
    // A 2:1 sprite in a 100 x 100 rect gets height 50; with pivot.y 0.5 the area moves up by 25,
    // and with pivot.y 0 it stays on the bottom edge.
    const float height = area.width / spriteRatio;
    area.y += (area.height - height) * pivot.y;
    area.height = height;
  } else {
    const float width = area.height * spriteRatio;
    area.x += (area.width - width) * pivot.x;
    area.width = width;
  }
  return area;
}

void Image::Draw(RenderContext& context) {
  const Rect area = DrawnRect();
  if (area.width <= 0 || area.height <= 0) return;
  const glm::mat4& world = transform()->localToWorldMatrix();
  Rect part = area;
  Rect uv{0, 0, 1, 1};
  if (type_ == Type::Filled && fillAmount_ < 1) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) return DrawRadial(context, area);
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    const bool fromFar = fillOrigin_ == 1;
    // Pointers pick the axis once, so the rect and the texture range are cut by the same fraction
    // and the picture is cropped, not squashed.
    float* partStart = axis == 0 ? &part.x : &part.y;
    float* partSize = axis == 0 ? &part.width : &part.height;
    float* uvStart = axis == 0 ? &uv.x : &uv.y;
    float* uvSize = axis == 0 ? &uv.width : &uv.height;
    const float full = *partSize;
    *partSize = full * fillAmount_;
    *uvSize = fillAmount_;
    // Filling from the far side moves both starts: a width of 200 at 0.25 draws the last 50 units,
    // with uv from 0.75 to 1.
    if (fromFar) {
      *partStart += full - *partSize;
      *uvStart = 1 - fillAmount_;
    }
  }
  const glm::vec4 color = drawColor();
  DrawPass(context, world, part, uv, color);
  if (const glm::vec4 flash = FlashColor(color); flash.a > 0)
    DrawPass(context, world, part, uv, flash);
}

void Image::Prefetch(const RenderContext& context) const {
  const Rect area = DrawnRect();
  // Asks for the whole drawn area even when a fill shows only part of it.
  if (sprite_ && area.width > 0 && area.height > 0)
    context.PrefetchSprite(*sprite_, transform()->localToWorldMatrix(), area);
}

bool Image::CoversCanvas() const {
  // Answers true only when nothing behind could show through, so a tint below full alpha or a
  // partial fill rules it out.
  if (!opaque_ || drawColor().a < 1) return false;
  if (type_ == Type::Filled && fillAmount_ < 1) return false;
  const Rect area = DrawnRect();
  const glm::mat4& world = transform()->localToWorldMatrix();
  // Turned, the picture's corners leave gaps.
  if (!IsAxisAligned(world)) return false;
  const glm::vec2 a = LocalToCanvas(world, area.min());
  const glm::vec2 b = LocalToCanvas(world, area.max());
  // Either corner may come out lower on an axis once mapped, so the two are sorted before the
  // comparison.
  const glm::vec2 low = glm::min(a, b);
  const glm::vec2 high = glm::max(a, b);
  return low.x <= 0 && low.y <= 0 && high.x >= CanvasFit::kReferenceWidth &&
         high.y >= CanvasFit::kReferenceHeight;
}

void Image::DrawPass(RenderContext& context, const glm::mat4& world, const Rect& part,
                     const Rect& uv, const glm::vec4& color) const {
  if (sprite_) {
    context.DrawSpriteRegion(*sprite_, world, part, uv, color);
  } else {
    context.DrawTexture(nullptr, world, part, uv, color);
  }
}

// Builds a triangle fan: vertex 0 is the centre and the others follow the rect's edge in sweep
// order. Without the corners as extra points, a triangle would cut straight across them.
void Image::DrawRadial(RenderContext& context, const Rect& area) const {
  const float start = RadialStart(fillOrigin_);
  const float sweep = fillAmount_ * glm::two_pi<float>();
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  // The sweep's two ends plus every corner inside it, in sweep order.
  std::vector<float> steps{0, sweep};
  const float corner = std::atan2(area.height, area.width);
  for (float c : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner,
                  glm::two_pi<float>() - corner}) {
    // Turns a corner's angle into its distance along the sweep. The two added turns keep the value
    // positive, since fmod keeps the sign of its input. For a square half filled clockwise from
    // the bottom, the corners lie at 45, 135, 225 and 315 degrees along; only the first two are
    // under 180, so the steps are 0, 45, 135, 180.
    const float along =
        std::fmod(direction * (c - start) + 2 * glm::two_pi<float>(), glm::two_pi<float>());
    if (along > 0 && along < sweep) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());

  const glm::mat4& world = transform()->localToWorldMatrix();
  const glm::vec4 color = drawColor();
  auto vertex = [&](glm::vec2 local) {
    // The uv is the point's place within the whole area, so the picture stays still while the
    // sweep uncovers it.
    return Vertex{LocalToCanvas(world, local), (local - area.min()) / area.size(), color};
  };
  std::vector<Vertex> vertices{vertex(area.center())};
  std::vector<int> indices;
  for (float along : steps) {
    vertices.push_back(vertex(EdgePoint(area, start + direction * along)));
    const int last = static_cast<int>(vertices.size()) - 1;
    // The first edge point has no neighbour yet; each later one closes a triangle with the point
    // before it.
    if (last >= 2) indices.insert(indices.end(), {0, last - 1, last});
  }
  const Texture* texture =
      sprite_ ? context.TextureOf(*sprite_, context.ScreenSizeOf(world, area.size())) : nullptr;
  // A sprite whose texture is not available draws nothing, rather than a plain coloured shape.
  if (sprite_ && !texture) return;
  context.DrawTriangles(texture, vertices, indices);
}

}  // namespace engine
