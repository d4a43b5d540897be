#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

namespace engine {

// One frame's drawing as a list of renderer calls, kept instead of issued at once: two frames'
// lists compare cheaply, so what did not change since the last frame is known before a pixel is
// touched (the cached layer, a frame that needs no presenting).
class DrawList {
 public:
  // A copy of a texture's part (plain, or turned by angle degrees clockwise about the target's
  // centre), a filled rectangle, or a batch of triangles whose vertices and indices sit in the
  // list's shared arrays.
  struct Command {
    enum class Kind : uint8_t { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    SDL_Texture* texture = nullptr;
    // The texture's identity: an address may be reused by a later texture, this never is.
    uint64_t textureId = 0;
    SDL_Rect clip{};
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    // Screen pixels the command covers at most (for what a cached layer saves).
    int64_t area = 0;
  };

  void Clear();
  void AddCopy(SDL_Texture* texture, uint64_t textureId, const SDL_Rect& source,
               const SDL_FRect& target, SDL_RendererFlip flip, SDL_Color color,
               const SDL_Rect& clip, double angle = 0);
  void AddFill(const SDL_FRect& target, SDL_Color color, const SDL_Rect& clip);
  void AddTriangles(SDL_Texture* texture, uint64_t textureId, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices, const SDL_Rect& clip);

  size_t size() const { return commands_.size(); }
  bool empty() const { return commands_.empty(); }
  // The pixels commands [0, count) cover, counted per command.
  int64_t AreaOf(size_t count) const;
  // How many leading commands draw exactly the same in both lists.
  static size_t CommonPrefix(const DrawList& a, const DrawList& b);
  // Issues commands [from, to) on the renderer's current target.
  void Execute(SDL_Renderer* renderer, size_t from, size_t to) const;

 private:
  bool SameCommand(const DrawList& other, size_t i) const;

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
