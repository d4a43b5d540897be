/*
 * Checks an address before anything outside the game sees it. Open logs either way and passes an
 * accepted address to the current opener, which is SDL's until SetOpener swaps it.
 */
#include "engine/platform/web_link.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

bool OpenWithSdl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Could not open {}: {}", url, SDL_GetError());
  return false;
}

WebLink::Opener& CurrentOpener() {
  static WebLink::Opener opener = OpenWithSdl;
  return opener;
}

// Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they would
// fail the comparison with space.
bool IsPlainCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > ' ' && byte != 0x7f;
}

}  // namespace

bool WebLink::IsOpenable(std::string_view url) {
  if (!url.starts_with(kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : url) {
    if (!IsPlainCharacter(c)) return false;
  }
  return true;
}

bool WebLink::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Error("Link refused, only https addresses are opened: \"{}\"", url);
    return false;
  }
  Log::Info("Opening link: {}", url);
  return CurrentOpener()(std::string(url));
}

void WebLink::SetOpener(Opener opener) {
  CurrentOpener() = opener ? std::move(opener) : Opener(OpenWithSdl);
}

}  // namespace engine
