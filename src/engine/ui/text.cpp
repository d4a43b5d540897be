/*
 * Turns a string into a cached texture and draws it. Draw gathers what affects the pixels into a
 * Key, compares it with the Key of the last build and calls Rebuild on a difference or when the
 * texture was lost. Rebuild picks a pixel size, searching for it when best fit is on, renders the
 * lines, adds the outline and makes the texture. Setters only store values, so their effect shows
 * at the next Draw.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/font_cache.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

glm::u8vec3 ToRgb(glm::vec4 color) {
  return glm::u8vec3(glm::clamp(glm::vec3(color), 0.0f, 1.0f) * 255.0f + 0.5f);
}

TTF_Font* OpenFont(const std::string& path, int pixelSize) {
  if (TTF_Font* font = FontCache::Get(path, pixelSize)) return font;
  const std::string& fallback = FontCache::DefaultPath();
  return path == fallback ? nullptr : FontCache::Get(fallback, pixelSize);
}

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, glm::u8vec3 rgb, int wrap,
                         int align) {
  static constexpr int kAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
  // Alignment is state kept in the font, not an argument of the render call, so it is set before
  // each render.
  TTF_SetFontWrappedAlign(font, kAligns[align]);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255},
                                        static_cast<Uint32>(wrap));
}

// The glyphs stamped in the outline colour around their own position, then the glyphs on top:
// unlike a stroked face, every line keeps the plain face's metrics.
SDL_Surface* WithOutline(TTF_Font* font, const std::string& text, SDL_Surface* glyphs,
                         glm::u8vec3 outlineRgb, int width, int wrap, int align) {
  // The surface grows by width on every side: glyphs of 100 x 20 with width 2 need 104 x 24.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * width, glyphs->h + 2 * width,
                                                    32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* shadow = RenderLines(font, text, outlineRgb, wrap, align);
  if (!out || !shadow) {
    SDL_FreeSurface(out);
    SDL_FreeSurface(shadow);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_BLEND);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      // Offsets run from 0 to 2 * width, so no stamp leaves the surface. The blit takes only x and
      // y from this rect.
      SDL_Rect at{width + dx * width, width + dy * width, 0, 0};
      SDL_BlitSurface(shadow, nullptr, out, &at);
    }
  }
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_Rect at{width, width, 0, 0};
  SDL_BlitSurface(glyphs, nullptr, out, &at);
  SDL_FreeSurface(shadow);
  return out;
}

}  // namespace

Text::Text() = default;
Text::~Text() = default;

void Text::SetOutline(glm::vec4 color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.0f, width);
}

void Text::SetBestFit(bool enabled, int minSize, int maxSize) {
  bestFit_ = enabled;
  // The lower bound is settled first, so a reversed range such as 20..10 collapses to 20..20.
  minSize_ = std::max(1, minSize);
  maxSize_ = std::max(minSize_, maxSize);
}

glm::vec2 Text::renderedSize() const {
  return texture_ ? glm::vec2(texture_->size()) / builtScale_ : glm::vec2(0);
}

Text::Key Text::CurrentKey(float scale) const {
  const Rect rect = localRect();
  Key key;
  key.text = text_;
  key.font = font_.empty() ? FontCache::DefaultPath() : font_;
  key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  key.rgb = ToRgb(drawColor());
  // 0 means no width limit, so a narrow rect is held at 1 pixel or more instead of rounding into
  // that meaning.
  key.wrapPixels =
      wrap_ && rect.width > 0 ? std::max(1, static_cast<int>(std::lround(rect.width * scale))) : 0;
  key.outlinePixels = static_cast<int>(std::lround(outlineWidth_ * scale));
  // A thin outline stays visible at small scales: width 1 at scale 0.4 rounds to 0 and is raised
  // to 1.
  if (outlineWidth_ > 0 && key.outlinePixels == 0) key.outlinePixels = 1;
  key.outlineRgb = key.outlinePixels > 0 ? ToRgb(outlineColor_) : glm::u8vec3(0);
  // The anchors are listed row by row, so the remainder is the column: MiddleRight is 5, and 5 % 3
  // = 2 is right. The row only moves the label, so it stays out of the key.
  key.align = static_cast<int>(alignment_) % 3;
  if (bestFit_) {
    // The fixed size is unused in best fit; zeroing it keeps font size changes from forcing a
    // rebuild.
    key.pixelSize = 0;
    key.fitRange = glm::ivec2(glm::round(glm::vec2(minSize_, maxSize_) * scale));
    key.fitRange = glm::max(key.fitRange, glm::ivec2(1));
    key.fitRect = glm::ivec2(glm::round(rect.size() * scale));
  }
  return key;
}

int Text::FitPixelSize(const Key& key) const {
  // Largest size whose lines fit the rect; the smallest size when none does.
  int lo = key.fitRange.x;
  int hi = key.fitRange.y;
  while (lo < hi) {
    // Rounding up is what ends the search: with lo 10 and hi 11, rounding down would give 10 again
    // and lo would never advance.
    const int mid = (lo + hi + 1) / 2;
    bool fits = false;
    if (TTF_Font* font = OpenFont(key.font, mid)) {
      SDL_Surface* probe = RenderLines(font, key.text, key.rgb, key.wrapPixels, key.align);
      const int pad = 2 * key.outlinePixels;
      fits = probe && probe->w + pad <= key.fitRect.x && probe->h + pad <= key.fitRect.y;
      SDL_FreeSurface(probe);
    }
    if (fits)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

void Text::Rebuild(const Key& key, float scale) {
  ++rebuilds_;
  // The key is recorded before anything can fail, so an empty text or a failed render is not
  // retried every frame, only when the key changes.
  built_ = key;
  hasBuilt_ = true;
  builtScale_ = scale;
  texture_.reset();
  const int pixelSize = bestFit_ ? FitPixelSize(key) : key.pixelSize;
  renderedSize_ = static_cast<int>(std::lround(pixelSize / scale));
  renderedPixels_ = pixelSize;
  if (key.text.empty()) return;
  TTF_Font* font = OpenFont(key.font, pixelSize);
  if (!font) return;
  SDL_Surface* glyphs = RenderLines(font, key.text, key.rgb, key.wrapPixels, key.align);
  if (!glyphs) return;
  SDL_Surface* surface = glyphs;
  if (key.outlinePixels > 0) {
    surface = WithOutline(font, key.text, glyphs, key.outlineRgb, key.outlinePixels, key.wrapPixels,
                          key.align);
    // WithOutline leaves glyphs to its caller, so they are freed here whether or not it succeeded.
    SDL_FreeSurface(glyphs);
    if (!surface) return;
  }
  texture_ = Texture::FromSurface(surface);
  SDL_FreeSurface(surface);
}

void Text::Draw(RenderContext& context) {
  const float scale = context.fit().scale;
  const Key key = CurrentKey(scale);
  if (!hasBuilt_ || !(key == built_) || (texture_ && texture_->IsLost())) Rebuild(key, scale);
  if (!texture_) return;
  const Rect rect = localRect();
  const glm::vec2 size = renderedSize();
  // The spare space is shared out by the anchor: a 120 wide label in a 200 wide rect starts at 0,
  // 40 or 80.
  const glm::vec2 at = rect.min() + (rect.size() - size) * AnchorFraction(alignment_);
  // The colour is in the glyphs already; only alpha modulates.
  context.DrawTexture(texture_.get(), transform()->localToWorldMatrix(),
                      {at.x, at.y, size.x, size.y}, {0, 0, 1, 1}, {1, 1, 1, drawColor().a});
}

}  // namespace engine
