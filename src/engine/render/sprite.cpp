/*
 * Turns bitmaps and SVG text into textures on demand and keeps them per sprite in a map keyed by
 * raster size, mirroring and turn. A draw looks up its key, makes the surface if the slot is empty
 * or its texture lost, uploads it through Store and stamps the slot through Use. Prefetch can
 * start the same raster earlier on a worker, and TextureFor then collects it under the same key.
 * Byte totals and the use counter are shared by all sprites and changed without a lock, so worker
 * jobs touch only the SVG text and the key. TrimTextures relies on those totals and stamps to
 * choose what to drop.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <regex>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/time.h"
#include "engine/render/raster_queue.h"
#include "engine/render/turned_surface.h"

namespace engine {

namespace {

constexpr int kMaxRaster = 4096;
constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 8;
constexpr size_t kExactSizesRemembered = 32;

// Steps of 8 px up to 64, then an eighth of the next power of two: at most ~12% above the size
// asked for, and a bounded number of rasters per sprite.
int RoundUpRaster(float pixels) {
  // Clamped to 1..4096 before stepping, so zero or negative sizes still give a usable raster.
  const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kMaxRaster);
  // For example, 100 px has 128 as its next power of two, so the step is 16 and the result 112;
  // 300 px steps by 64 to 320.
  const int step =
      wanted <= 64 ? 8 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted))) / 8;
  return std::min(kMaxRaster, (wanted + step - 1) / step * step);
}

// Works on a converted copy, so the source stays untouched and the caller owns and frees both.
// ARGB8888 makes each pixel one uint32_t, which lets whole pixels be swapped.
SDL_Surface* Mirrored(SDL_Surface* source, bool flipX, bool flipY) {
  SDL_Surface* out = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!out) return nullptr;
  const int w = out->w;
  const int h = out->h;
  auto row = [out](int y) {
    // Rows are found through pitch, in bytes, because a surface row may be padded beyond its
    // width.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
  };
  if (flipX)
    for (int y = 0; y < h; ++y) std::reverse(row(y), row(y) + w);
  // Stops at half the height, since going on would swap the rows back; an odd middle row stays in
  // place.
  if (flipY)
    for (int y = 0; y < h / 2; ++y) std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
  return out;
}

// The stream reads text in place without copying it, so text must live until this returns. Zero
// width and height ask for the document's natural size. The caller frees the surface.
SDL_Surface* LoadSvg(const std::string& text, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// The size an SVG declares on its root element in pixels, as the rasteriser reads it (width
// and height, or the viewBox without them), found without rasterising the document; none when
// it says it some other way (units, percentages), so the caller rasterises to find out.
std::optional<glm::vec2> DeclaredSize(const std::string& text) {
  const size_t start = text.find("<svg");
  const size_t end = start == std::string::npos ? start : text.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  const std::string root = text.substr(start, end - start);
  // The closing quote must follow the number or px, so "10mm" and "50%" do not match. The leading
  // whitespace keeps stroke-width from being taken for width.
  static const std::regex kLength(
      R"(\s(width|height)\s*=\s*["']\s*([0-9]*\.?[0-9]+)\s*(px)?\s*["'])");
  static const std::regex kViewBox(
      R"(\sviewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9]*\.?[0-9]+)[\s,]+([0-9]*\.?[0-9]+)\s*["'])");
  glm::vec2 size(0);
  for (auto it = std::sregex_iterator(root.begin(), root.end(), kLength);
       it != std::sregex_iterator(); ++it) {
    const float value = std::stof((*it)[2]);
    if ((*it)[1] == "width")
      size.x = value;
    else
      size.y = value;
  }
  std::smatch box;
  // The viewBox replaces both sides even when one was declared, so the two numbers come from the
  // same source.
  if ((size.x <= 0 || size.y <= 0) && std::regex_search(root, box, kViewBox)) {
    size = {std::stof(box[1]), std::stof(box[2])};
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  // Fractions round up to whole pixels: 23.2 becomes 24.
  return glm::ceil(size);
}

// SDL_image leaks the parsed document of an SVG it then rejects, so text that is plainly not a
// whole SVG document (truncated, another format) is turned away before it gets there.
bool LooksLikeSvg(const std::string& text) {
  return text.find("<svg") != std::string::npos && text.find("</svg>") != std::string::npos;
}

}  // namespace

// The sprite keeps the surface itself and frees it in its destructor, so the caller must not. A
// null surface gives a null sprite.
std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), glm::vec2(surface->w, surface->h)));
  sprite->bitmap_ = surface;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kPlaceholderSize; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kPlaceholderSize; ++x) {
      // Cells are 8 px, 8 to a side; the sum of the cell indices picks the colour, so pixel (0,0)
      // is magenta and (8,0) black.
      const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
      row[x] = magenta ? 0xFFFF00FFu : 0xFF000000u;
    }
  }
  auto sprite = FromSurface(surface, std::move(name));
  sprite->placeholder_ = true;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, std::string name) {
  if (!LooksLikeSvg(svgText)) return nullptr;
  // Rasterising is left to the first draw, at the size drawn: a start loads every sprite of the
  // scene but shows few of them.
  std::optional<glm::vec2> size = DeclaredSize(svgText);
  // Only a document without a readable size is rasterised here. One that declares its size but is
  // broken further in still yields a sprite, and the failure shows later as a null texture.
  if (!size) {
    SDL_Surface* natural = LoadSvg(svgText, 0, 0);
    if (!natural) return nullptr;
    size = glm::vec2(natural->w, natural->h);
    SDL_FreeSurface(natural);
  }
  std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), *size));
  sprite->svg_ = std::make_shared<const std::string>(std::move(svgText));
  return sprite;
}

// Registers the sprite so that trimming and counting can reach its textures; the destructor must
// take it out again.
Sprite::Sprite(std::string name, glm::vec2 size) : name_(std::move(name)), size_(size) {
  Live().insert(this);
}

void Sprite::FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

// Counts the texture and any kept pixels at 4 bytes a pixel. The shared total stays right only if
// this is subtracted before a slot changes and added back after.
size_t Sprite::Slot::bytes() const {
  const size_t kept =
      pixels ? static_cast<size_t>(pixels->w) * static_cast<size_t>(pixels->h) * 4 : 0;
  return (texture ? texture->bytes() : 0) + kept;
}

Sprite::~Sprite() {
  for (auto& [key, slot] : textures_) textureBytes_ -= slot.bytes();
  Live().erase(this);
  // Waits for each unfinished job and frees the surface nobody collected; a future dropped unread
  // would leak it.
  for (auto& [key, surface] : pending_) SDL_FreeSurface(surface.get());
  SDL_FreeSurface(bitmap_);
}

// The stamp orders slots for trimming. Pointers handed out stay owned by the slot and die when it
// is trimmed or stored again.
Texture* Sprite::Use(Slot& slot) const {
  slot.lastUse = ++useCount_;
  return slot.texture.get();
}

// Reads the surface without taking it over, so callers free their own. Kept pixels are dropped
// along with the old texture, and the next new turned copy has to make them again.
void Sprite::Store(Slot& slot, SDL_Surface* surface) const {
  textureBytes_ -= slot.bytes();
  slot.texture = Texture::FromSurface(surface);
  slot.pixels.reset();
  textureBytes_ += slot.bytes();
}

size_t Sprite::textureCount() {
  size_t count = 0;
  for (const Sprite* sprite : Live())
    for (const auto& [key, slot] : sprite->textures_) count += slot.texture ? 1 : 0;
  return count;
}

// Entries are collected first and erased afterwards, as erasing would upset the walk over the
// maps. Slots stamped at or after frameStart are left alone, so the total can stay over the budget
// when the current frame needs that much.
void Sprite::TrimTextures(uint64_t frameStart) {
  if (textureBytes_ <= textureBudget_) return;
  struct Entry {
    uint64_t lastUse;
    const Sprite* sprite;
    Key key;
  };
  std::vector<Entry> idle;
  for (const Sprite* sprite : Live())
    for (const auto& [key, slot] : sprite->textures_)
      if ((slot.texture || slot.pixels) && slot.lastUse < frameStart)
        idle.push_back({slot.lastUse, sprite, key});
  std::sort(idle.begin(), idle.end(),
            [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  // Down to a little under the budget, so the next few new sizes do not trim again at once.
  const size_t target = textureBudget_ / 8 * 7;
  for (const Entry& entry : idle) {
    // With the default budget of 32 MiB, dropping stops at 28 MiB.
    if (textureBytes_ <= target) break;
    auto it = entry.sprite->textures_.find(entry.key);
    textureBytes_ -= it->second.bytes();
    entry.sprite->textures_.erase(it);
    ++evictions_;
  }
}

glm::ivec2 Sprite::RasterSizeFor(glm::vec2 pixelSize) const {
  // Bitmaps have one raster whatever size is drawn, so all drawn sizes share a slot per mirroring.
  if (!isVector()) return glm::ivec2(size_);
  // Rasterised with the document's aspect: the longer side picks the step.
  const float scale = std::max(pixelSize.x / size_.x, pixelSize.y / size_.y);
  const bool wide = size_.x >= size_.y;
  const float longSide = (wide ? size_.x : size_.y) * scale;
  const float stepped = static_cast<float>(RoundUpRaster(longSide));
  const float steppedScale = stepped / (wide ? size_.x : size_.y);
  // A 200x100 document drawn at 90x45 has a long side of 90, stepped to 96, and gives 96x48.
  // Taking off 0.01 keeps float error from rounding a whole number up by one pixel.
  return glm::max(glm::ivec2(1), glm::ivec2(glm::ceil(size_ * steppedScale - 0.01f)));
}

// Static and free of sprite state, so a worker can run it. In flips, bit 1 mirrors left to right
// and bit 2 top to bottom.
SDL_Surface* Sprite::Rasterise(const std::string& svg, glm::ivec2 raster, int flips) {
  SDL_Surface* surface = LoadSvg(svg, raster.x, raster.y);
  if (!surface || !flips) return surface;
  SDL_Surface* mirrored = Mirrored(surface, (flips & 1) != 0, (flips & 2) != 0);
  SDL_FreeSurface(surface);
  return mirrored;
}

void Sprite::Prefetch(glm::vec2 pixelSize, bool flipX, bool flipY) const {
  if (!isVector()) return;
  // Must be built exactly as in TextureFor, or the finished raster would never be collected.
  const Key key{RasterSizeFor(pixelSize), (flipX ? 1 : 0) | (flipY ? 2 : 0)};
  if (pending_.contains(key)) return;
  if (auto made = textures_.find(key);
      made != textures_.end() && made->second.texture && !made->second.texture->IsLost()) {
    return;
  }
  // The job holds its own reference to the text and a copy of the key, so it needs nothing from
  // the sprite while running.
  pending_.emplace(key, RasterQueue::Shared().Submit(
                            [svg = svg_, key] { return Rasterise(*svg, key.raster, key.flips); }));
}

Texture* Sprite::TextureFor(glm::vec2 pixelSize, bool flipX, bool flipY) const {
  const Key key{RasterSizeFor(pixelSize), (flipX ? 1 : 0) | (flipY ? 2 : 0)};
  // Adds an empty slot if there is none; when rasterising fails it stays empty and the next call
  // tries again.
  Slot& slot = textures_[key];
  if (slot.texture && !slot.texture->IsLost()) return Use(slot);
  if (!isVector()) {
    // If mirroring fails, the unmirrored bitmap is shown instead. Only the mirrored copy is freed
    // below, as bitmap_ belongs to the sprite.
    SDL_Surface* mirrored = key.flips ? Mirrored(bitmap_, flipX, flipY) : nullptr;
    Store(slot, mirrored ? mirrored : bitmap_);
    SDL_FreeSurface(mirrored);
    return Use(slot);
  }
  SDL_Surface* surface = nullptr;
  if (auto job = pending_.find(key); job != pending_.end()) {
    // Blocks until the worker is done. A future gives its result once, so the entry is erased
    // straight after.
    surface = job->second.get();
    pending_.erase(job);
  } else {
    surface = Rasterise(*svg_, key.raster, key.flips);
  }
  if (!surface) return nullptr;
  Store(slot, surface);
  SDL_FreeSurface(surface);
  return Use(slot);
}

SDL_Surface* Sprite::MakeExact(glm::ivec2 size, int flips) const {
  SDL_Surface* source = nullptr;
  // The larger scale wins so that the raster covers both sides: a 200x100 document wanted at 90x50
  // is rasterised at 100x50, then squeezed to 90x50.
  if (isVector()) {
    // Rasterised with the document's aspect to cover the size, then fitted to it exactly.
    const float scale = std::max(size.x / size_.x, size.y / size_.y);
    const glm::ivec2 raster = glm::max(glm::ivec2(1), glm::ivec2(glm::ceil(size_ * scale - 0.01f)));
    source = LoadSvg(*svg_, raster.x, raster.y);
  } else {
    source = SDL_ConvertSurfaceFormat(bitmap_, SDL_PIXELFORMAT_ARGB8888, 0);
  }
  if (!source) return nullptr;
  // When the size already matches, the source itself is returned and so must not be freed.
  SDL_Surface* exact = source;
  if (source->w != size.x || source->h != size.y) {
    // The linear stretch works on 32-bit pixels, and both surfaces need the same format.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    exact = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (converted && exact && SDL_SoftStretchLinear(converted, nullptr, exact, nullptr) != 0) {
      SDL_FreeSurface(exact);
      exact = nullptr;
    }
    SDL_FreeSurface(converted);
    SDL_FreeSurface(source);
  }
  if (!exact || !flips) return exact;
  SDL_Surface* mirrored = Mirrored(exact, (flips & 1) != 0, (flips & 2) != 0);
  SDL_FreeSurface(exact);
  return mirrored;
}

Texture* Sprite::ExactTextureFor(glm::vec2 pixelSize, bool flipX, bool flipY) const {
  const glm::ivec2 exact = glm::clamp(glm::ivec2(glm::round(pixelSize)), 1, kMaxRaster);
  const Key key{exact, (flipX ? 1 : 0) | (flipY ? 2 : 0)};
  // Uses find rather than indexing, so sizes passing by in a tween leave no empty slots.
  if (auto made = textures_.find(key);
      made != textures_.end() && made->second.texture && !made->second.texture->IsLost())
    return Use(made->second);
  // The stepped raster is already exact.
  if (RasterSizeFor(pixelSize) == exact) return TextureFor(pixelSize, flipX, flipY);
  const int64_t frame = Time::frameCount();
  // Sizes of a tween are asked for in one frame each (by every copy of the sprite in it):
  // forgotten once they are two frames old, and never made.
  if (exactAsked_.size() > kExactSizesRemembered)
    std::erase_if(exactAsked_,
                  [frame](const auto& entry) { return frame - entry.second.last > 1; });
  auto [asked, first] = exactAsked_.try_emplace(key, Asked{frame, frame});
  // Asked in frames 10 and 11, since stays 10 and the size counts as steady in 11. Asked in 10 and
  // then 12, since restarts at 12 and the stepped texture is used once more.
  if (!first && asked->second.last < frame - 1) asked->second.since = frame;
  asked->second.last = frame;
  const bool steady = asked->second.since < frame;
  if (!steady) return TextureFor(pixelSize, flipX, flipY);
  SDL_Surface* surface = MakeExact(exact, key.flips);
  if (!surface) return TextureFor(pixelSize, flipX, flipY);
  Slot& slot = textures_[key];
  Store(slot, surface);
  SDL_FreeSurface(surface);
  // The slot now answers for this size; if it is trimmed, the size must again be asked for in two
  // frames running.
  exactAsked_.erase(key);
  return Use(slot);
}

Texture* Sprite::TurnedTextureFor(glm::ivec2 size, bool flipY, double degrees) const {
  const int steps = static_cast<int>(std::lround(360.0 / kTurnStep));
  // Wraps any angle into 0..steps-1: -30 degrees becomes step 330, and 359.7 rounds to 360 and
  // then to 0.
  const int step = ((static_cast<int>(std::lround(degrees / kTurnStep)) % steps) + steps) % steps;
  // The added one keeps a copy turned by zero steps apart from the unturned texture, whose turn is
  // 0.
  const Key key{size, flipY ? 2 : 0, step + 1};
  if (auto made = textures_.find(key);
      made != textures_.end() && made->second.texture && !made->second.texture->IsLost())
    return Use(made->second);
  // Both mirrorings and all angles start from this one unmirrored slot, which may hold pixels
  // without a texture. The reference survives the later insertion because std::map does not move
  // its elements.
  Slot& base = textures_[Key{size, 0}];
  if (!base.pixels) {
    SDL_Surface* pixels = MakeExact(size, 0);
    if (!pixels) return nullptr;
    textureBytes_ -= base.bytes();
    base.pixels.reset(pixels);
    textureBytes_ += base.bytes();
  }
  // Stamped as used so that trimming does not take the source pixels first while new angles are
  // still being made from them.
  base.lastUse = ++useCount_;
  SDL_Surface* turned = TurnedSurface(base.pixels.get(), step * kTurnStep, flipY);
  if (!turned) return nullptr;
  Slot& slot = textures_[key];
  Store(slot, turned);
  SDL_FreeSurface(turned);
  return Use(slot);
}

}  // namespace engine
