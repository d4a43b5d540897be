#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// File sprites, loaded once per path. A missing or broken file logs one error naming it and
// yields a placeholder sprite, so callers never get null.
class SpriteCache {
 public:
  // path is relative to the asset root (Assets::Path); PNG or SVG by extension.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // Forgets every sprite (in-process restart); sprites still in use stay valid.
  static void Clear() { sprites_.clear(); }

 private:
  static inline std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
