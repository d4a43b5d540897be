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

 private:
  static inline std::string root_;
};

}  // namespace engine
