/*
 * Uploads surfaces to the open window's renderer and stamps each texture with the window
 * generation, which changes when a window opens or is destroyed, so a stale handle reads as null.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/render/window.h"

namespace engine {

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  Window* window = Window::Current();
  if (!window || !surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(window->renderer(), surface);
  if (!texture) {
    Log::Error("Cannot make a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<Texture>(
      new Texture(texture, {surface->w, surface->h}, Window::generation()));
}

Texture::~Texture() {
  // Destroying a renderer already frees its textures, so a lost one must not be destroyed again.
  if (SDL_Texture* texture = get()) SDL_DestroyTexture(texture);
}

SDL_Texture* Texture::get() const {
  return generation_ == Window::generation() ? texture_ : nullptr;
}

}  // namespace engine
