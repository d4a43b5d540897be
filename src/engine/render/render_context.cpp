/*
 * Turns sprite, texture and triangle draws in canvas space into screen-space commands on a
 * DrawList. A sprite's world matrix picks its path: axis-aligned ones become plain copies, turned
 * rectangles become rotated copies while cached drawing is on, and what remains becomes two
 * triangles. Each path applies the group alpha and the current clip, which is kept as a stack in
 * canvas units and as one rectangle in whole screen pixels. With the context's own list a command
 * runs at once; a list handed in is only filled, and its owner executes it.
 */
#include "engine/render/render_context.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/world_projection.h"

namespace engine {

namespace {

SDL_Color ToSdl(glm::vec4 color) {
  // Clamping keeps the byte casts in range, and the added 0.5 rounds to nearest: 0.5 becomes 127.5
  // + 0.5 = 128.
  const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
          static_cast<Uint8>(c.a)};
}

// uv of the same part of a texture once it is mirrored.
Rect MirrorUv(Rect uv, bool flipX, bool flipY) {
  // A part at 0.1 with width 0.3 lies at 1 - 0.1 - 0.3 = 0.6 in the mirrored texture.
  if (flipX) uv.x = 1.0f - uv.x - uv.width;
  if (flipY) uv.y = 1.0f - uv.y - uv.height;
  return uv;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, glm::ivec2 screenSize, DrawList* list)
    : renderer_(renderer),
      screenSize_(screenSize),
      fit_(CanvasFit::For(screenSize)),
      list_(list ? list : &ownList_) {
  // The whole canvas is the bottom of the stack. PopClip never removes it, so clips_.back() can be
  // read at any time.
  clips_.push_back({0, 0, CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight});
  // Fills and untextured triangles take their blending from the renderer, so translucent ones
  // depend on this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ApplyClip();
}

RenderContext::~RenderContext() {
  // Executed commands leave their clip on the renderer, where it would cut off whatever is drawn
  // next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderContext::PushClip(const Rect& canvasRect) {
  const Rect& current = clips_.back();
  const glm::vec2 min = glm::max(current.min(), canvasRect.min());
  // For rectangles that do not meet, the smaller maximum lies below min. Raising it to min gives a
  // clip of zero width or height, which the draw methods test for, instead of a negative size.
  const glm::vec2 max = glm::max(min, glm::min(current.max(), canvasRect.max()));
  clips_.push_back(Rect::MinMax(min, max));
  ApplyClip();
}

void RenderContext::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void RenderContext::ApplyClip() {
  const Rect& clip = clips_.back();
  const glm::vec2 topLeft = fit_.CanvasToScreen({clip.x, clip.y + clip.height});
  const glm::vec2 bottomRight = fit_.CanvasToScreen({clip.x + clip.width, clip.y});
  // Each edge is rounded by itself and the size is the difference, so clips sharing a canvas edge
  // share it on screen too: edges at 10.4 and 20.6 give x 10 and width 11.
  screenClip_ = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                 static_cast<int>(std::lround(bottomRight.x) - std::lround(topLeft.x)),
                 static_cast<int>(std::lround(bottomRight.y) - std::lround(topLeft.y))};
}

void RenderContext::Recorded() {
  if (list_ != &ownList_) return;
  ownList_.Execute(renderer_, 0, ownList_.size());
  // Emptying the list keeps the next call from drawing this command again.
  ownList_.Clear();
}

glm::vec2 RenderContext::ScreenSizeOf(const glm::mat4& world, glm::vec2 localSize) const {
  // The lengths of the first two columns are the scales along x and y, whatever the rotation. A
  // width of 100 scaled by 2 at 0.5 pixels per unit comes to 100 pixels.
  const float sx = glm::length(glm::vec2(world[0][0], world[0][1]));
  const float sy = glm::length(glm::vec2(world[1][0], world[1][1]));
  return glm::abs(localSize * glm::vec2(sx, sy)) * fit_.scale;
}

Texture* RenderContext::TextureOf(const Sprite& sprite, glm::vec2 screenPixels, bool flipX,
                                  bool flipY) const {
  return sprite.TextureFor(screenPixels, flipX, flipY);
}

void RenderContext::DrawSprite(const Sprite& sprite, const glm::mat4& world, glm::vec2 size,
                               glm::vec2 pivot, glm::vec4 color) {
  // The pivot is a fraction of the size: 0.5, 0.5 puts the corner of a 40 by 20 sprite at -20,
  // -10.
  DrawSpriteRegion(sprite, world, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
                   {0, 0, 1, 1}, color);
}

void RenderContext::DrawSpriteRegion(const Sprite& sprite, const glm::mat4& world,
                                     const Rect& localRect, const Rect& uv, glm::vec4 color) {
  // Also guards the division by the uv size just below.
  if (uv.width <= 0 || uv.height <= 0) return;
  // The texture is chosen for the whole sprite, not the part shown: a part 50 pixels wide with a
  // uv width of 0.25 needs a texture 200 pixels wide.
  const glm::vec2 fullSize = ScreenSizeOf(world, localRect.size() / uv.size());
  if (IsAxisAligned(world)) {
    // Mirrored copies of the texture keep mirrored sprites on the plain-copy path.
    const bool flipX = world[0][0] < 0;
    const bool flipY = world[1][1] < 0;
    const glm::vec2 a = fit_.CanvasToScreen(LocalToCanvas(world, localRect.min()));
    const glm::vec2 b = fit_.CanvasToScreen(LocalToCanvas(world, localRect.max()));
    // At the drawn size, a plain copy needs no scaling.
    Texture* texture = cachedDrawing_ ? sprite.ExactTextureFor(fullSize, flipX, flipY)
                                      : TextureOf(sprite, fullSize, flipX, flipY);
    // The texture is mirrored already, so the uv moves to match and no flip is passed on.
    DrawAxisAligned(texture, glm::min(a, b), glm::max(a, b), MirrorUv(uv, flipX, flipY), false,
                    false, color);
  } else if (!cachedDrawing_ || !DrawTurned(sprite, world, localRect, uv, color)) {
    // Reached with cached drawing off, or when DrawTurned refuses the shape.
    DrawGeometry(TextureOf(sprite, fullSize), world, localRect, uv, color);
  }
}

// False means the shape cannot be drawn as a turned rectangle and the caller must use triangles.
// True also covers cases where nothing is drawn, such as zero alpha, an empty clip or no SDL
// texture.
bool RenderContext::DrawTurned(const Sprite& sprite, const glm::mat4& world, const Rect& localRect,
                               const Rect& uv, glm::vec4 color) {
  const glm::vec2 lo = localRect.min();
  const glm::vec2 hi = localRect.max();
  // The rect's bottom-left corner and its two edges on screen (+Y down).
  const glm::vec2 origin = fit_.CanvasToScreen(LocalToCanvas(world, lo));
  const glm::vec2 across = fit_.CanvasToScreen(LocalToCanvas(world, {hi.x, lo.y})) - origin;
  const glm::vec2 up = fit_.CanvasToScreen(LocalToCanvas(world, {lo.x, hi.y})) - origin;
  const float width = glm::length(across);
  const float height = glm::length(up);
  if (width < 1 || height < 1) return false;
  constexpr float kSquare = 1e-3f;
  // The dot product is width * height times the cosine between the edges, so corners may be off
  // square by about 0.06 degrees; a more skewed shape goes to triangles.
  if (std::abs(glm::dot(across, up)) > kSquare * width * height) return false;
  color.a *= groupAlpha();
  if (color.a <= 0 || clips_.back().width <= 0 || clips_.back().height <= 0) return true;
  // Unmirrored, the rect's top edge lies to the left of its bottom edge's direction.
  const bool mirrored = across.x * up.y - across.y * up.x > 0;
  // With y pointing down the angle grows clockwise, as SDL counts it: across = (0, 10) gives 90.
  const double angle = glm::degrees(std::atan2(across.y, across.x));
  const glm::vec2 full(std::round(width / uv.width), std::round(height / uv.height));
  Texture* texture = sprite.ExactTextureFor(full);
  SDL_Texture* sdl = texture ? texture->get() : nullptr;
  if (!sdl) return true;
  const glm::vec2 size(texture->size());
  // SDL mirrors the part in place.
  const SDL_Rect src{static_cast<int>(std::lround(uv.x * size.x)),
                     static_cast<int>(std::lround((1.0f - uv.y - uv.height) * size.y)),
                     static_cast<int>(std::lround(uv.width * size.x)),
                     static_cast<int>(std::lround(uv.height * size.y))};
  if (src.w <= 0 || src.h <= 0) return true;
  // SDL turns a copy about its target's centre, so the unturned target is laid around the centre
  // of the turned shape.
  const glm::vec2 centre = origin + (across + up) * 0.5f;
  const SDL_FRect dst{std::round(centre.x - std::round(width) / 2),
                      std::round(centre.y - std::round(height) / 2), std::round(width),
                      std::round(height)};
  ++copies_;
  // The whole exact-size texture: its turned copy is made once and then copied plainly (SDL's
  // software renderer turns into a new surface at every call).
  const bool whole = src.x == 0 && src.y == 0 && src.w == texture->size().x &&
                     src.h == texture->size().y && dst.w == src.w && dst.h == src.h;
  // If no turned copy is to be had, the code falls through to the rotated copy at the end.
  if (Texture* turned = whole ? sprite.TurnedTextureFor(texture->size(), mirrored, angle) : nullptr;
      turned && turned->get()) {
    // Half the size difference goes to each side so the centre stays put: a 104 by 40 turned copy
    // of a 100 by 20 target starts 2 pixels further left and 10 higher.
    const glm::vec2 grown = glm::vec2(turned->size()) - glm::vec2(dst.w, dst.h);
    const SDL_FRect place{dst.x - grown.x / 2, dst.y - grown.y / 2,
                          static_cast<float>(turned->size().x),
                          static_cast<float>(turned->size().y)};
    list_->AddCopy(turned->get(), turned->id(), {0, 0, turned->size().x, turned->size().y}, place,
                   SDL_FLIP_NONE, ToSdl(color), screenClip_);
    Recorded();
    return true;
  }
  // One flip serves mirroring along either axis. The angle follows the bottom edge, so a mirror
  // along x adds a half turn, and a vertical flip with a half turn equals a horizontal flip.
  list_->AddCopy(sdl, texture->id(), src, dst, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
                 ToSdl(color), screenClip_, angle);
  Recorded();
  return true;
}

void RenderContext::PrefetchSprite(const Sprite& sprite, const glm::mat4& world,
                                   const Rect& localRect) const {
  // Matches the size DrawSpriteRegion works out for the full uv range; a draw of only a part asks
  // for a larger texture.
  const glm::vec2 size = ScreenSizeOf(world, localRect.size());
  if (IsAxisAligned(world))
    sprite.Prefetch(size, world[0][0] < 0, world[1][1] < 0);
  else
    sprite.Prefetch(size);
}

void RenderContext::DrawTexture(const Texture* texture, const glm::mat4& world,
                                const Rect& localRect, const Rect& uv, glm::vec4 color) {
  if (IsAxisAligned(world)) {
    const glm::vec2 a = fit_.CanvasToScreen(LocalToCanvas(world, localRect.min()));
    const glm::vec2 b = fit_.CanvasToScreen(LocalToCanvas(world, localRect.max()));
    // Here SDL does the mirroring within the chosen part, so the uv is passed unchanged, unlike
    // for sprites.
    DrawAxisAligned(texture, glm::min(a, b), glm::max(a, b), uv, world[0][0] < 0, world[1][1] < 0,
                    color);
  } else {
    DrawGeometry(texture, world, localRect, uv, color);
  }
}

void RenderContext::DrawAxisAligned(const Texture* texture, glm::vec2 screenMin,
                                    glm::vec2 screenMax, const Rect& uv, bool flipX, bool flipY,
                                    glm::vec4 color) {
  color.a *= groupAlpha();
  if (color.a <= 0 || clips_.back().width <= 0 || clips_.back().height <= 0) return;
  // Whole-pixel edges from a rounded origin and size, so an unscaled sprite stays unscaled.
  const float x = std::round(screenMin.x);
  const float y = std::round(screenMin.y);
  // At 10.3 with width 40.4 this gives 10 and 40. Rounding both edges would give 10 and 51, a
  // width that changes with position.
  const SDL_FRect dst{x, y, std::round(screenMax.x - screenMin.x),
                      std::round(screenMax.y - screenMin.y)};
  if (dst.w <= 0 || dst.h <= 0) return;
  const SDL_Color c = ToSdl(color);
  // A null texture means a plain coloured fill, while a texture without an SDL handle draws
  // nothing.
  if (!texture) {
    ++copies_;
    list_->AddFill(dst, c, screenClip_);
    Recorded();
    return;
  }
  SDL_Texture* sdl = texture->get();
  if (!sdl) return;
  const glm::vec2 size(texture->size());
  // uv counts from the bottom and SDL's rows from the top: v 0.75 with height 0.25 starts at row
  // 0.
  const SDL_Rect src{static_cast<int>(std::lround(uv.x * size.x)),
                     static_cast<int>(std::lround((1.0f - uv.y - uv.height) * size.y)),
                     static_cast<int>(std::lround(uv.width * size.x)),
                     static_cast<int>(std::lround(uv.height * size.y))};
  if (src.w <= 0 || src.h <= 0) return;
  ++copies_;
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  list_->AddCopy(sdl, texture->id(), src, dst, static_cast<SDL_RendererFlip>(flip), c, screenClip_);
  Recorded();
}

void RenderContext::DrawGeometry(const Texture* texture, const glm::mat4& world,
                                 const Rect& localRect, const Rect& uv, glm::vec4 color) {
  const glm::vec2 lo = localRect.min();
  const glm::vec2 hi = localRect.max();
  const glm::vec2 uvLo = uv.min();
  const glm::vec2 uvHi = uv.max();
  // The corners run around the rect from the bottom left, the order DrawQuads relies on to split
  // it along a diagonal.
  const Vertex quad[4] = {
      {LocalToCanvas(world, lo), uvLo, color},
      {LocalToCanvas(world, {hi.x, lo.y}), {uvHi.x, uvLo.y}, color},
      {LocalToCanvas(world, hi), uvHi, color},
      {LocalToCanvas(world, {lo.x, hi.y}), {uvLo.x, uvHi.y}, color},
  };
  DrawQuads(texture, quad);
}

void RenderContext::DrawQuads(const Texture* texture, std::span<const Vertex> vertices) {
  scratchIndices_.clear();
  // The second quad gives the triangles 4 5 6 and 4 6 7. One to three vertices left over at the
  // end are ignored.
  for (int q = 0; q + 3 < static_cast<int>(vertices.size()); q += 4) {
    for (int i : {0, 1, 2, 0, 2, 3}) scratchIndices_.push_back(q + i);
  }
  DrawTriangles(texture, vertices, scratchIndices_);
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  if (clips_.back().width <= 0 || clips_.back().height <= 0) return;
  SDL_Texture* sdl = nullptr;
  if (texture) {
    sdl = texture->get();
    if (!sdl) return;
  }
  std::vector<SDL_Vertex>& out = scratchVertices_;
  out.clear();
  const float alpha = groupAlpha();
  for (const Vertex& v : vertices) {
    const glm::vec2 p = fit_.CanvasToScreen(v.position);
    out.push_back({{p.x, p.y},
                   ToSdl({v.color.r, v.color.g, v.color.b, v.color.a * alpha}),
                   {v.uv.x, 1.0f - v.uv.y}});
  }
  ++geometries_;
  // AddTriangles copies both arrays into the list, so the scratch buffers are free for the next
  // call.
  list_->AddTriangles(sdl, texture ? texture->id() : 0, out, indices, screenClip_);
  Recorded();
}

}  // namespace engine
