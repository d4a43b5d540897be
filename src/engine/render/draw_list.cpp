/*
 * Records fills, texture copies and triangle batches as commands, compares two recordings, and
 * replays a range of one on an SDL renderer. Each Add call stores what its command needs,
 * including the clip and an estimate of the pixels covered; triangle data goes into shared arrays
 * that commands address by offset. Comparison goes by texture id, but replay uses the stored
 * pointers, so the textures must live until the last Execute.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         SameColor(a.color, b.color) && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y;
}

// The part of a rectangle inside the clip, in whole pixels.
int64_t ClippedArea(float x0, float y0, float x1, float y1, const SDL_Rect& clip) {
  const float left = std::max(x0, static_cast<float>(clip.x));
  const float top = std::max(y0, static_cast<float>(clip.y));
  const float right = std::min(x1, static_cast<float>(clip.x + clip.w));
  const float bottom = std::min(y1, static_cast<float>(clip.y + clip.h));
  // Without this, a rectangle outside the clip on both axes would multiply two negative sides into
  // a positive area.
  if (right <= left || bottom <= top) return 0;
  // Rounding up counts partly covered pixels: an overlap of 10.2 by 4 gives 11 * 4 = 44.
  return static_cast<int64_t>(std::ceil(right - left)) *
         static_cast<int64_t>(std::ceil(bottom - top));
}

}  // namespace

// The vectors keep their capacity, so refilling the list up to its former size allocates nothing.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::AddCopy(SDL_Texture* texture, uint64_t textureId, const SDL_Rect& source,
                       const SDL_FRect& target, SDL_RendererFlip flip, SDL_Color color,
                       const SDL_Rect& clip, double angle) {
  Command command;
  command.angle = angle;
  command.kind = Command::Kind::Copy;
  command.texture = texture;
  command.textureId = textureId;
  command.source = source;
  command.target = target;
  command.flip = flip;
  command.color = color;
  command.clip = clip;
  // A turned copy covers at most its target's circumscribed square.
  const float reach = angle == 0 ? 0 : std::hypot(target.w, target.h) / 2;
  const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
  // A 30 by 40 target has a half diagonal of 25, so when turned it counts as a 50 by 50 square,
  // 2500 pixels before clipping, whatever the angle.
  command.area =
      angle == 0 ? ClippedArea(target.x, target.y, target.x + target.w, target.y + target.h, clip)
                 : ClippedArea(cx - reach, cy - reach, cx + reach, cy + reach, clip);
  commands_.push_back(command);
}

void DrawList::AddFill(const SDL_FRect& target, SDL_Color color, const SDL_Rect& clip) {
  Command command;
  command.kind = Command::Kind::Fill;
  command.target = target;
  command.color = color;
  command.clip = clip;
  command.area = ClippedArea(target.x, target.y, target.x + target.w, target.y + target.h, clip);
  commands_.push_back(command);
}

void DrawList::AddTriangles(SDL_Texture* texture, uint64_t textureId,
                            std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                            const SDL_Rect& clip) {
  Command command;
  command.kind = Command::Kind::Triangles;
  command.texture = texture;
  command.textureId = textureId;
  command.clip = clip;
  // Both offsets are read before the inserts below, so they mark where this batch begins. The
  // indices are stored as given, counting from the batch's own first vertex.
  command.firstVertex = static_cast<int>(vertices_.size());
  command.vertexCount = static_cast<int>(vertices.size());
  command.firstIndex = static_cast<int>(indices_.size());
  command.indexCount = static_cast<int>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  // With no vertices the bounds are still infinite and must not be used.
  command.area = vertices.empty() ? 0 : ClippedArea(x0, y0, x1, y1, clip);
  commands_.push_back(command);
}

int64_t DrawList::AreaOf(size_t count) const {
  int64_t area = 0;
  // Overlapping commands add up, so the sum can exceed the screen's area. A count past the end
  // stops at the last command.
  for (size_t i = 0; i < count && i < commands_.size(); ++i) area += commands_[i].area;
  return area;
}

// Both lists must have a command i; CommonPrefix stays within the shorter one.
bool DrawList::SameCommand(const DrawList& other, size_t i) const {
  const Command& a = commands_[i];
  const Command& b = other.commands_[i];
  if (a.kind != b.kind || a.textureId != b.textureId || !SameRect(a.clip, b.clip)) return false;
  // A fill never sets flip or angle, so both sides hold the defaults there and compare equal.
  if (a.kind != Command::Kind::Triangles) {
    return a.flip == b.flip && a.angle == b.angle && SameColor(a.color, b.color) &&
           SameRect(a.target, b.target) &&
           (a.kind == Command::Kind::Fill || SameRect(a.source, b.source));
  }
  if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
  for (int v = 0; v < a.vertexCount; ++v)
    if (!SameVertex(vertices_[a.firstVertex + v], other.vertices_[b.firstVertex + v])) return false;
  // The index counts were found equal above, so the other list has enough entries for this range.
  return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                    other.indices_.begin() + b.firstIndex);
}

size_t DrawList::CommonPrefix(const DrawList& a, const DrawList& b) {
  const size_t count = std::min(a.size(), b.size());
  size_t same = 0;
  while (same < count && a.SameCommand(b, same)) ++same;
  return same;
}

void DrawList::Execute(SDL_Renderer* renderer, size_t from, size_t to) const {
  const SDL_Rect* clip = nullptr;
  for (size_t i = from; i < to && i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    // The pointer starts null so that the first command sets its clip whatever the renderer had
    // before; after that only a change costs a call. The last clip stays set on return, and
    // callers reset it.
    if (!clip || !SameRect(*clip, c.clip)) {
      clip = &c.clip;
      SDL_RenderSetClipRect(renderer, clip);
    }
    switch (c.kind) {
      case Command::Kind::Fill:
        // SDL blends a fill by the renderer's draw blend mode, which is not set here: the caller
        // has to choose it first.
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &c.target);
        break;
      case Command::Kind::Copy:
        // Modulation belongs to the texture and lasts between calls, so both parts are set before
        // each copy.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.flip != SDL_FLIP_NONE || c.angle != 0)
          SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.target, c.angle, nullptr, c.flip);
        else
          SDL_RenderCopyF(renderer, c.texture, &c.source, &c.target);
        break;
      case Command::Kind::Triangles:
        if (c.texture) {
          // Vertex colours tint geometry; the texture's own modulation stays neutral.
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        // The vertex pointer is moved to the batch's start because its indices count from there.
        SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                           indices_.data() + c.firstIndex, c.indexCount);
        break;
    }
  }
}

}  // namespace engine
