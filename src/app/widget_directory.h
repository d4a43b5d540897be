#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

// The widgets a script can name. A named widget is an object with a RectTransform whose name is
// not empty and does not start with '_', carrying a Button, a Text, a pointer handler or a
// raycast-target graphic: what a player can press, read, or is stopped by. Hierarchy order is
// the active scene's roots, then the DontDestroyOnLoad scene's, each depth first, a parent
// before its children, children by sibling index.
class WidgetDirectory {
 public:
  static bool IsNamedWidget(const engine::GameObject& object);
  // The first active named widget called name in hierarchy order, or null.
  static engine::GameObject* Find(const std::string& name);
  // Every named widget, inactive ones too, in hierarchy order.
  static std::vector<engine::GameObject*> All();
  // A player could press it now: an interactable Button, or an active and enabled pointer
  // handler under canvas groups that allow interaction.
  static bool IsPressable(const engine::GameObject& object);
};

}  // namespace app
