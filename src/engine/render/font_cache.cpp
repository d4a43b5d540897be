/*
 * Opens fonts on demand and keeps them in one process-wide map, starting SDL_ttf on the first
 * request. The cache owns each font: callers must not close it, and Clear leaves pointers handed
 * out earlier dangling.
 */
#include "engine/render/font_cache.h"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/platform/log.h"
#include "engine/render/assets.h"

namespace engine {

namespace {

constexpr const char* kSystemDefault = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

TTF_Font* FontCache::Get(const std::string& path, int pixelSize) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("Cannot start SDL_ttf: {}", TTF_GetError());
    return nullptr;
  }
  const Key key{path, pixelSize};
  // A null entry counts as a hit too, so a file that failed at this size is not tried again until
  // Clear.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    // One line per file, whatever the sizes asked for.
    const bool reported = std::any_of(fonts_.begin(), fonts_.end(), [&](const auto& entry) {
      return std::get<0>(entry.first) == path && entry.second == nullptr;
    });
    if (!reported) Log::Error("Cannot open font {}: {}", path, TTF_GetError());
  }
  fonts_[key].reset(font);
  return font;
}

const std::string& FontCache::DefaultPath() {
  // Looked up once per asset root: labels ask every frame.
  static std::string root;
  static std::string path;
  // A changed asset root repeats the search, since the new root may hold its own copy of the font.
  if (path.empty() || root != Assets::root()) {
    root = Assets::root();
    const std::string bundled = Assets::Path("fonts/DejaVuSans-Bold.ttf");
    std::error_code error;
    path = std::filesystem::exists(bundled, error) ? bundled : kSystemDefault;
  }
  return path;
}

void FontCache::Closer::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

}  // namespace engine
