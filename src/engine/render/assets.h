#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where asset files live. The app sets the root once at start-up; everything else names assets
// relative to it ("art/units/knight.svg").
class Assets {
 public:
  static void SetRoot(std::string root);
  static const std::string& root() { return root_; }
  // The file path of an asset; absolute paths pass through unchanged.
  static std::string Path(std::string_view relative);
  // The file of the sound called name ("click"): sound/click.ogg where the assets ship their
  // sounds compressed (the web package), else sound/click.wav.
  static std::string SoundPath(std::string_view name);

 private:
  static inline std::string root_;
};

}  // namespace engine
