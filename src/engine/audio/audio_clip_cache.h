#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class AudioClip;

// Clips by path, loaded once. A path that failed stays failed (one error, not one per play).
class AudioClipCache {
 public:
  static std::shared_ptr<AudioClip> Get(const std::string& path);
  // Drops the cache's references; clips still held by sources live on.
  static void Clear();

 private:
  static inline std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace engine
