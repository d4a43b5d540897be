#pragma once

#include <functional>

#include "app/script_target.h"

namespace app {

// Drives the running engine: widgets from WidgetDirectory, pointer events through Input's
// injection, screenshots from the Window.
class EngineScriptTarget : public ScriptTarget {
 public:
  // restart quits and starts the game again in this process.
  explicit EngineScriptTarget(std::function<engine::Result<void>()> restart)
      : restart_(std::move(restart)) {}

  std::optional<WidgetProbe> FindWidget(const std::string& name) override;
  void PointerDown(glm::vec2 screen) override;
  void PointerUp(glm::vec2 screen) override;
  void KeyPress(engine::KeyPress press) override;
  engine::Result<void> Screenshot(const std::filesystem::path& file) override;
  // Each widget as {"name", "visible", "interactable"}, labels with "text" too.
  nlohmann::ordered_json Widgets() override;
  engine::Result<void> Restart() override { return restart_(); }

 private:
  std::function<engine::Result<void>()> restart_;
};

}  // namespace app
