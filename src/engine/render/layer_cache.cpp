/*
 * Draws a frame's command list while reusing a texture that already holds its leading commands.
 * Draw compares the list with the one the layer was made from; if they no longer match, it may
 * rebuild the layer from the commands shared with the previous frame. It then copies the layer and
 * executes the rest, or executes the whole list on black when no layer serves.
 */
#include "engine/render/layer_cache.h"

#include <SDL.h>

#include "engine/render/render_context.h"

namespace engine {

namespace {

// A layer pays for itself once what it holds covers this share of the screen: copying it is a
// plain copy of every pixel, drawing it again blends at least as many.
constexpr double kWorthwhileShare = 0.5;
// Frames without a layer once it went stale two frames running (the start of the frame moves).
constexpr int kHoldOffFrames = 30;

void ClearBlack(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
}

}  // namespace

LayerCache::~LayerCache() {
  if (layer_) SDL_DestroyTexture(layer_);
}

bool LayerCache::SameAsLast(const DrawList& list) const {
  return hasLast_ && list.size() == last_.size() &&
         DrawList::CommonPrefix(list, last_) == list.size();
}

bool LayerCache::Usable(SDL_Renderer* renderer, glm::ivec2 size) {
  if (!RenderContext::cachedDrawing()) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return false;
  if (layer_ && layerSize_ == size) return true;
  if (layer_) SDL_DestroyTexture(layer_);
  // A count of 0 marks the new texture as empty, so Draw cannot copy it before a Rebuild.
  layerCount_ = 0;
  layerSize_ = size;
  layer_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x,
                             size.y);
  // The layer starts from opaque black, so it can replace the screen's pixels without blending.
  if (layer_) SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  return layer_ != nullptr;
}

void LayerCache::Rebuild(SDL_Renderer* renderer, const DrawList& list, size_t count) {
  SDL_SetRenderTarget(renderer, layer_);
  ClearBlack(renderer);
  list.Execute(renderer, 0, count);
  SDL_SetRenderTarget(renderer, nullptr);
  layerFrame_ = list;
  layerCount_ = count;
  ++rebuilds_;
}

void LayerCache::Draw(SDL_Renderer* renderer, glm::ivec2 size, const DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  size_t from = 0;
  bool rebuilt = false;
  if (Usable(renderer, size)) {
    const bool layerHolds =
        layerCount_ > 0 && DrawList::CommonPrefix(list, layerFrame_) >= layerCount_;
    if (layerHolds) {
      from = layerCount_;
    } else if (holdOff_ > 0) {
      // Only frames the layer does not match use up the hold-off; they are drawn in full.
      --holdOff_;
    } else if (hasLast_) {
      const size_t steady = DrawList::CommonPrefix(list, last_);
      const double screen = static_cast<double>(size.x) * size.y;
      // On a 1920 by 1080 screen the steady commands must add up to at least 1036800 pixels.
      if (steady > 0 && static_cast<double>(list.AreaOf(steady)) >= kWorthwhileShare * screen) {
        // This second rebuild in a row still goes ahead; the hold-off starts to count once its
        // layer fails to match.
        if (rebuiltLastFrame_) holdOff_ = kHoldOffFrames;
        Rebuild(renderer, list, steady);
        rebuilt = true;
        from = steady;
      }
    }
  }
  rebuiltLastFrame_ = rebuilt;
  if (from > 0) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, layer_, nullptr, nullptr);
  } else {
    ClearBlack(renderer);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  list.Execute(renderer, from, list.size());
  SDL_RenderSetClipRect(renderer, nullptr);
  last_ = list;
  hasLast_ = true;
}

}  // namespace engine
