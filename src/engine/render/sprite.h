#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

// An image to draw: a bitmap (PNG, pixels made in code) or vector art (SVG) that is rasterised
// near the pixel size it is drawn at, one texture per size step. Shared by everything that shows
// it; SpriteCache hands out file sprites.
class Sprite {
 public:
  // Pixels made in code (particles, tests); takes ownership of surface.
  static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, std::string name = "generated");
  // The magenta/black checker drawn in place of a missing or broken file.
  static std::shared_ptr<Sprite> Placeholder(std::string name);
  // SVG document text, rasterised on demand; null when it cannot be parsed.
  static std::shared_ptr<Sprite> FromSvg(std::string svgText, std::string name);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  // Natural size in pixels (an SVG's document size).
  glm::vec2 size() const { return size_; }
  bool isPlaceholder() const { return placeholder_; }
  bool isVector() const { return svg_ != nullptr; }

  // The texture that shows this sprite at about pixelSize screen pixels, mirrored on request
  // (mirrored copies keep software renderers on their plain-copy path). Null without a window.
  Texture* TextureFor(glm::vec2 pixelSize, bool flipX = false, bool flipY = false) const;
  // The raster size TextureFor uses for a drawn size: vector art in bounded steps.
  glm::ivec2 RasterSizeFor(glm::vec2 pixelSize) const;
  // Starts rasterising what TextureFor will ask for on a worker thread, so that first draw
  // does not wait as long; nothing for bitmaps or a texture already made.
  void Prefetch(glm::vec2 pixelSize, bool flipX = false, bool flipY = false) const;

 private:
  Sprite(std::string name, glm::vec2 size) : name_(std::move(name)), size_(size) {}
  // A new surface of the raster, mirrored as asked; null when it cannot be made.
  static SDL_Surface* Rasterise(const std::string& svg, glm::ivec2 raster, int flips);

  struct Key {
    glm::ivec2 raster;
    int flips;
    bool operator<(const Key& o) const {
      return std::tie(raster.x, raster.y, flips) < std::tie(o.raster.x, o.raster.y, o.flips);
    }
  };

  std::string name_;
  glm::vec2 size_;
  bool placeholder_ = false;
  // Shared with the raster jobs, which may outlive a call but never the sprite.
  std::shared_ptr<const std::string> svg_;
  SDL_Surface* bitmap_ = nullptr;
  mutable std::map<Key, std::unique_ptr<Texture>> textures_;
  mutable std::map<Key, std::future<SDL_Surface*>> pending_;
};

}  // namespace engine
