#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine {

// TrueType faces opened once per file and pixel size.
class FontCache {
 public:
  // Null (with one logged error per file) when the file cannot be opened.
  static _TTF_Font* Get(const std::string& path, int pixelSize);
  // DejaVu Sans Bold: the copy under the asset root, else the system one.
  static const std::string& DefaultPath();
  static void Clear() { fonts_.clear(); }
  static size_t OpenCount() { return fonts_.size(); }

 private:
  struct Closer {
    void operator()(_TTF_Font* font) const;
  };
  using Key = std::tuple<std::string, int>;
  // A failed open stays as null, so it is reported once.
  static inline std::map<Key, std::unique_ptr<_TTF_Font, Closer>> fonts_;
};

}  // namespace engine
