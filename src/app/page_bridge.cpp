// What the web page can call in the running game: hand it an automation script and find a
// widget to touch. Only the browser build has a page.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/main_loop.h"
#include "app/script_inbox.h"
#include "app/widget_directory.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"

namespace {

// Text handed to the page stays valid until the next call.
const char* Hand(std::string text) {
  static std::string handed;
  handed = std::move(text);
  return handed.c_str();
}

}  // namespace

extern "C" {

// The page went out of sight: animation frames stop now, so the game hears of it in a frame of
// its own, pausing and saving as when a window loses the focus.
EMSCRIPTEN_KEEPALIVE void epoch_page_hidden() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_HIDDEN;
  SDL_PushEvent(&event);
  app::RunFrameNow();
}

EMSCRIPTEN_KEEPALIVE void epoch_post_script(const char* text) {
  app::ScriptInbox::Post(text);
}

// 0 idle, 1 running, 2 finished, 3 failed.
EMSCRIPTEN_KEEPALIVE int epoch_script_state() {
  return static_cast<int>(app::ScriptInbox::state());
}

EMSCRIPTEN_KEEPALIVE const char* epoch_script_error() {
  return app::ScriptInbox::error().c_str();
}

// {"x", "y"} the widget's centre in drawable pixels, {"width", "height"} the drawable, and
// whether it is visible and pressable; "null" when no active widget has that name.
EMSCRIPTEN_KEEPALIVE const char* epoch_find_widget(const char* name) {
  engine::GameObject* widget = app::WidgetDirectory::Find(name);
  const engine::Window* window = engine::Window::Current();
  if (!widget || !window) return "null";
  const auto& rect = static_cast<const engine::RectTransform&>(*widget->transform());
  const glm::vec2 centre = engine::ScreenCentreOf(rect);
  const glm::ivec2 size = window->size();
  const nlohmann::json found = {{"x", centre.x},
                                {"y", centre.y},
                                {"width", size.x},
                                {"height", size.y},
                                {"visible", engine::IsVisible(widget)},
                                {"pressable", app::WidgetDirectory::IsPressable(*widget)}};
  return Hand(found.dump());
}
}

#endif
