#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web page outside the game. SDL hands the address to the desktop's opener as one
// argument, never through a shell, and only secure web addresses get that far.
class WebLink {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // An "https://" address with a host and no spaces or control characters.
  static bool IsOpenable(std::string_view url);
  // Refuses anything IsOpenable rejects with an error line; true when the page was handed on.
  static bool Open(std::string_view url);
  // Tests put a recorder here so no browser starts; an empty opener restores SDL's.
  static void SetOpener(Opener opener);
};

}  // namespace engine
