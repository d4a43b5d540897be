#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include <SDL.h>

#include "engine/render/canvas_fit.h"
#include "engine/render/draw_list.h"
#include "engine/render/rect.h"

namespace engine {

class Sprite;
class Texture;

// A corner of a batched triangle, in canvas space; uv 0..1 with v = 0 at the texture's bottom.
struct Vertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// Draws onto the screen in canvas coordinates for one frame. Everything drawn is multiplied by
// the accumulated canvas-group alpha and cut to the current clip.
class RenderContext {
 public:
  // Without a list every draw reaches the renderer at once; with one, draws are only recorded
  // into it, for the caller to issue (see DrawList).
  RenderContext(SDL_Renderer* renderer, glm::ivec2 screenSize, DrawList* list = nullptr);
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  const CanvasFit& fit() const { return fit_; }
  glm::ivec2 screenSize() const { return screenSize_; }

  // The product of every canvas group alpha above what is being drawn.
  float groupAlpha() const { return alphas_.back(); }
  void PushGroupAlpha(float alpha) { alphas_.push_back(alphas_.back() * alpha); }
  void PopGroupAlpha() {
    if (alphas_.size() > 1) alphas_.pop_back();
  }
  // Cuts drawing to a canvas rectangle, intersected with the current clip.
  void PushClip(const Rect& canvasRect);
  void PopClip();
  const Rect& clip() const { return clips_.back(); }

  // The sprite stretched over the local rect of size `size` around `pivot` (0..1), placed by
  // world (full 3D matrix, projected by dropping Z).
  void DrawSprite(const Sprite& sprite, const glm::mat4& world, glm::vec2 size, glm::vec2 pivot,
                  glm::vec4 color);
  // Part of a sprite: uv (0..1, v = 0 at the bottom) shown over localRect.
  void DrawSpriteRegion(const Sprite& sprite, const glm::mat4& world, const Rect& localRect,
                        const Rect& uv, glm::vec4 color);
  // A texture over localRect; null texture draws a solid colour.
  void DrawTexture(const Texture* texture, const glm::mat4& world, const Rect& localRect,
                   const Rect& uv, glm::vec4 color);
  // Quads of four vertices each (bottom-left, bottom-right, top-right, top-left); null texture
  // draws solid colour.
  void DrawQuads(const Texture* texture, std::span<const Vertex> vertices);
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices);

  // The sprite's texture for drawing it over screenPixels (vector art rasterised near that
  // size), mirrored as asked; for DrawQuads batches. Null without a window.
  Texture* TextureOf(const Sprite& sprite, glm::vec2 screenPixels, bool flipX = false,
                     bool flipY = false) const;
  // Starts rasterising, in the background, what DrawSpriteRegion would need to draw the whole
  // sprite over localRect under world.
  void PrefetchSprite(const Sprite& sprite, const glm::mat4& world, const Rect& localRect) const;
  // Screen pixels covered by a local size under world.
  glm::vec2 ScreenSizeOf(const glm::mat4& world, glm::vec2 localSize) const;

  // Whether frames use the drawing caches: exact-size copies of sprites here, the cached layer
  // and skipped presents in Window. On by default; off only to compare pictures.
  static bool cachedDrawing() { return cachedDrawing_; }
  static void SetCachedDrawing(bool on) { cachedDrawing_ = on; }

  // Draws made so far through each path (plain copies, triangles), for diagnostics.
  int copyCount() const { return copies_; }
  int geometryCount() const { return geometries_; }

 private:
  void ApplyClip();
  // Issues the command just recorded when drawing straight to the renderer.
  void Recorded();
  void DrawAxisAligned(const Texture* texture, glm::vec2 screenMin, glm::vec2 screenMax,
                       const Rect& uv, bool flipX, bool flipY, glm::vec4 color);
  void DrawGeometry(const Texture* texture, const glm::mat4& world, const Rect& localRect,
                    const Rect& uv, glm::vec4 color);
  // A turned, unsheared sprite as one turned copy of an exact-size texture: in software a
  // turned copy costs a fraction of the triangles. False when world shears it.
  bool DrawTurned(const Sprite& sprite, const glm::mat4& world, const Rect& localRect,
                  const Rect& uv, glm::vec4 color);

  SDL_Renderer* renderer_;
  glm::ivec2 screenSize_;
  CanvasFit fit_;
  std::vector<float> alphas_{1.0f};
  std::vector<Rect> clips_;
  SDL_Rect screenClip_{};
  DrawList ownList_;
  DrawList* list_;
  std::vector<int> scratchIndices_;
  std::vector<SDL_Vertex> scratchVertices_;
  int copies_ = 0;
  int geometries_ = 0;
  static inline bool cachedDrawing_ = true;
};

}  // namespace engine
