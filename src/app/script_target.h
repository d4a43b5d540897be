#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/keyboard.h"
#include "engine/platform/result.h"

namespace app {

// Where a named widget is and whether a player could press it now.
struct WidgetProbe {
  glm::vec2 centre{0, 0};  // window pixels
  bool visible = false;
  bool interactable = false;
};

// What a script drives: the running game in the launcher, a fake in tests.
class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  // The first active named widget called name, in hierarchy order, or nullopt.
  virtual std::optional<WidgetProbe> FindWidget(const std::string& name) = 0;
  // Delivered in the next frame's input phase.
  virtual void PointerDown(glm::vec2 screen) = 0;
  virtual void PointerUp(glm::vec2 screen) = 0;
  virtual void KeyPress(engine::KeyPress press) = 0;
  // Saves what the last frame drew.
  virtual engine::Result<void> Screenshot(const std::filesystem::path& file) = 0;
  // Every named widget, as the "widgets" array of a dump.
  virtual nlohmann::ordered_json Widgets() = 0;
  // Quits as a player would and starts the game again in this process.
  virtual engine::Result<void> Restart() = 0;
};

}  // namespace app
