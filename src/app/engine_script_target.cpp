/*
 * Carries script requests into the live engine. Widgets are looked up afresh on each request and
 * reported as plain values, while pointer and key events go in through the engine's injection
 * functions. An unknown widget gives nullopt and a failed screenshot gives a Failure.
 */
#include "app/engine_script_target.h"

#include <fmt/core.h>

#include "app/widget_directory.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"

namespace app {

std::optional<WidgetProbe> EngineScriptTarget::FindWidget(const std::string& name) {
  engine::GameObject* widget = WidgetDirectory::Find(name);
  if (!widget) return std::nullopt;
  // The cast is not checked at run time: it relies on the directory holding only objects whose
  // transform is a RectTransform.
  const auto& rect = static_cast<const engine::RectTransform&>(*widget->transform());
  return WidgetProbe{engine::ScreenCentreOf(rect), engine::IsVisible(widget),
                     WidgetDirectory::IsPressable(*widget)};
}

void EngineScriptTarget::PointerDown(glm::vec2 screen) {
  engine::Input::InjectPointerDown(screen);
}

void EngineScriptTarget::PointerUp(glm::vec2 screen) {
  engine::Input::InjectPointerUp(screen);
}

void EngineScriptTarget::KeyPress(engine::KeyPress press) {
  engine::Keyboard::Inject(press);
}

engine::Result<void> EngineScriptTarget::Screenshot(const std::filesystem::path& file) {
  // Tested first so that a missing window gets its own message, not the one for a failed save.
  if (engine::Window::Current() == nullptr) return engine::Failure{"no window is open"};
  if (!engine::Window::Screenshot(file.string())) {
    return engine::Failure{fmt::format("cannot save '{}'", file.string())};
  }
  return {};
}

nlohmann::ordered_json EngineScriptTarget::Widgets() {
  auto widgets = nlohmann::ordered_json::array();
  for (engine::GameObject* widget : WidgetDirectory::All()) {
    nlohmann::ordered_json entry = {{"name", widget->name()},
                                    {"visible", engine::IsVisible(widget)},
                                    {"interactable", WidgetDirectory::IsPressable(*widget)}};
    // The key is left out when there is no Text component, which keeps a label with empty text
    // distinguishable.
    if (auto* text = widget->GetComponent<engine::Text>()) entry["text"] = text->text();
    widgets.push_back(std::move(entry));
  }
  return widgets;
}

}  // namespace app
