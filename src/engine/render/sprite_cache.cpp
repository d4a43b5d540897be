/*
 * Turns an asset path into a shared sprite, reading the file on the first request and answering
 * later ones from the map. Placeholders are cached too, so a file that failed is not tried again
 * until Clear.
 */
#include "engine/render/sprite_cache.h"

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/log.h"
#include "engine/render/assets.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

// Ignores case in text only, so suffix must be lower case: "A.SVG" ends with ".svg", but nothing
// ends with ".SVG".
bool EndsWith(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

std::shared_ptr<Sprite> LoadFile(const std::string& path) {
  const std::string file = Assets::Path(path);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot load sprite {}: no such file ({})", path, file);
    return Sprite::Placeholder(path);
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (EndsWith(path, ".svg")) {
    if (auto sprite = Sprite::FromSvg(std::move(bytes), path)) return sprite;
    Log::Error("Cannot load sprite {}: not a readable SVG ({})", path, file);
    return Sprite::Placeholder(path);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close rw even on failure; rw only points into bytes, which must outlive
  // this call.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) {
    Log::Error("Cannot load sprite {}: {} ({})", path, IMG_GetError(), file);
    return Sprite::Placeholder(path);
  }
  return Sprite::FromSurface(surface, path);
}

}  // namespace

std::shared_ptr<Sprite> SpriteCache::Load(const std::string& path) {
  auto& slot = sprites_[path];
  if (!slot) slot = LoadFile(path);
  return slot;
}

}  // namespace engine
