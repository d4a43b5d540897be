#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine {

// Keeps the leading draws that stayed the same from one frame to the next (the field, the
// backdrop, a still menu) drawn once in a screen-sized texture, so a frame copies that texture
// and draws only what follows it. Whether the layer still holds a frame's start is decided by
// comparing draw lists, so anything that changes in it (new art, a moved panel) redraws it.
// Only for software renderers, where every pixel drawn costs CPU. Must go before its renderer.
class LayerCache {
 public:
  LayerCache() = default;
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // Draws list onto the renderer's screen, cleared to black first, reusing or redrawing the layer.
  void Draw(SDL_Renderer* renderer, glm::ivec2 size, const DrawList& list);
  // Whether list draws exactly what the last Draw drew.
  bool SameAsLast(const DrawList& list) const;

  // Leading commands the layer holds; 0 without a layer.
  size_t layerCommands() const { return layerCount_; }
  // How often the layer has been drawn again.
  int64_t rebuilds() const { return rebuilds_; }

 private:
  bool Usable(SDL_Renderer* renderer, glm::ivec2 size);
  void Rebuild(SDL_Renderer* renderer, const DrawList& list, size_t count);

  SDL_Texture* layer_ = nullptr;
  glm::ivec2 layerSize_{0};
  // The frame the layer was drawn from, and how many of its commands it holds.
  DrawList layerFrame_;
  size_t layerCount_ = 0;
  DrawList last_;
  bool hasLast_ = false;
  bool rebuiltLastFrame_ = false;
  // Frames left without a layer after it had to be redrawn frame after frame.
  int holdOff_ = 0;
  int64_t rebuilds_ = 0;
};

}  // namespace engine
