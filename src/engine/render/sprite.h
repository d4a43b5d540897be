#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

// An image to draw: a bitmap (PNG, pixels made in code) or vector art (SVG) that is rasterised
// near the pixel size it is drawn at, one texture per size step, and at the exact size for
// sizes drawn again and again (a plain copy then needs no scaling). Shared by everything that
// shows it; SpriteCache hands out file sprites. Every sprite's textures together stay within a
// byte budget: TrimTextures drops the least recently drawn ones, to be made again when needed.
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
  // As TextureFor, but exactly pixelSize (rounded) once that size has been asked for in the last
  // frame too: a size held still is drawn without scaling, a size in a tween does not make a
  // texture a frame.
  Texture* ExactTextureFor(glm::vec2 pixelSize, bool flipX = false, bool flipY = false) const;
  // The texture of a turned copy of the exact-size texture (size, as ExactTextureFor made it),
  // mirrored top to bottom first when flipY, turned clockwise by degrees to the nearest
  // kTurnStep: drawn as a plain copy centred where the unturned one would be (TurnedSurface).
  // Null when the exact-size texture cannot be made.
  Texture* TurnedTextureFor(glm::ivec2 size, bool flipY, double degrees) const;
  static constexpr double kTurnStep = 1.0;
  // The raster size TextureFor uses for a drawn size: vector art in bounded steps.
  glm::ivec2 RasterSizeFor(glm::vec2 pixelSize) const;
  // Starts rasterising what TextureFor will ask for on a worker thread, so that first draw
  // does not wait as long; nothing for bitmaps or a texture already made.
  void Prefetch(glm::vec2 pixelSize, bool flipX = false, bool flipY = false) const;

  // Bytes of every sprite's textures together (4 a pixel), the budget TrimTextures keeps them
  // to, and how many textures it has dropped so far.
  static size_t textureBytes() { return textureBytes_; }
  static size_t textureBudget() { return textureBudget_; }
  static void SetTextureBudget(size_t bytes) { textureBudget_ = bytes; }
  static int64_t evictions() { return evictions_; }
  static size_t textureCount();
  // Over the budget, drops the least recently used textures not drawn since frameStart (a
  // UseCount() value) until the rest fit. Called between frames, never while a frame is drawn.
  static void TrimTextures(uint64_t frameStart);
  // Ticks once for every texture handed out.
  static uint64_t UseCount() { return useCount_; }

 private:
  Sprite(std::string name, glm::vec2 size);
  // A new surface of the raster, mirrored as asked; null when it cannot be made.
  static SDL_Surface* Rasterise(const std::string& svg, glm::ivec2 raster, int flips);

  struct Key {
    glm::ivec2 raster;
    int flips;
    // Turn steps of a turned copy plus one; 0 for an unturned texture.
    int turn = 0;
    bool operator<(const Key& o) const {
      return std::tie(raster.x, raster.y, flips, turn) <
             std::tie(o.raster.x, o.raster.y, o.flips, o.turn);
    }
  };
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  struct Slot {
    std::unique_ptr<Texture> texture;
    // The pixels of an exact-size texture that turned copies are made from, kept once one is.
    std::unique_ptr<SDL_Surface, FreeSurface> pixels;
    uint64_t lastUse = 0;
    size_t bytes() const;
  };
  Texture* Use(Slot& slot) const;
  void Store(Slot& slot, SDL_Surface* surface) const;
  // A new surface of exactly size, mirrored as asked.
  SDL_Surface* MakeExact(glm::ivec2 size, int flips) const;

  std::string name_;
  glm::vec2 size_;
  bool placeholder_ = false;
  // Shared with the raster jobs, which may outlive a call but never the sprite.
  std::shared_ptr<const std::string> svg_;
  SDL_Surface* bitmap_ = nullptr;
  mutable std::map<Key, Slot> textures_;
  mutable std::map<Key, std::future<SDL_Surface*>> pending_;
  // Exact sizes asked for: since which frame they have been asked for in every frame, and the
  // last frame they were.
  struct Asked {
    int64_t since;
    int64_t last;
  };
  mutable std::map<Key, Asked> exactAsked_;

  // Never destroyed: a sprite kept by a static cache dies at exit, maybe after a plain static set.
  static std::set<const Sprite*>& Live() {
    static auto* live = new std::set<const Sprite*>;
    return *live;
  }
  static inline size_t textureBytes_ = 0;
  static inline size_t textureBudget_ = 32u << 20;
  static inline int64_t evictions_ = 0;
  static inline uint64_t useCount_ = 0;
};

}  // namespace engine
