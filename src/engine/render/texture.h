#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A texture of the current window's renderer. It may outlive that renderer (the window closed or
// reopened): it then reads as lost and must be made again.
class Texture {
 public:
  // Uploads the pixels of surface (not consumed). Null when no window is open or SDL refuses.
  static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null once the renderer that made it is gone.
  SDL_Texture* get() const;
  bool IsLost() const { return get() == nullptr; }
  glm::ivec2 size() const { return size_; }
  // Never shared by two textures of a run, unlike the address.
  uint64_t id() const { return id_; }
  // What the pixels take, 4 bytes each.
  size_t bytes() const { return static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) * 4; }

 private:
  Texture(SDL_Texture* texture, glm::ivec2 size, uint64_t generation)
      : texture_(texture), size_(size), generation_(generation), id_(++lastId_) {}

  SDL_Texture* texture_;
  glm::ivec2 size_;
  uint64_t generation_;
  uint64_t id_;
  static inline uint64_t lastId_ = 0;
};

}  // namespace engine
