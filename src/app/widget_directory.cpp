/*
 * Finds the objects a script can name by walking the active scene and then the persistent one. One
 * recursive walk serves both lookups: Find stops it at the first match among active objects, while
 * All lets it run through inactive ones too. Nothing is cached, so each call reads the hierarchy
 * as it stands, and the raw pointers handed back carry no ownership.
 */
#include "app/widget_directory.h"

#include <functional>

#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"

namespace app {
namespace {

using engine::Component;
using engine::GameObject;

bool IsPointerHandler(const Component& c) {
  return dynamic_cast<const engine::IPointerClickHandler*>(&c) ||
         dynamic_cast<const engine::IPointerDownHandler*>(&c);
}

// A plain graphic counts only when it is a raycast target, but a Text counts either way because a
// script may want to read it.
bool Marks(const Component& c) {
  if (dynamic_cast<const engine::Button*>(&c) || dynamic_cast<const engine::Text*>(&c)) return true;
  if (auto* graphic = dynamic_cast<const engine::Graphic*>(&c); graphic && graphic->raycastTarget())
    return true;
  return IsPointerHandler(c);
}

// Visits objects in hierarchy order; stops early when visit returns true.
bool Walk(const std::vector<std::unique_ptr<GameObject>>& list, bool includeInactive,
          const std::function<bool(GameObject&)>& visit) {
  for (const auto& object : list) {
    // Skipping an object skips its whole subtree, so nothing below a dying object is visited
    // either.
    if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
    if (visit(*object) || Walk(object->children(), includeInactive, visit)) return true;
  }
  return false;
}

void WalkLoadedScenes(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  // A match in the active scene ends the search here, which gives it precedence over a persistent
  // object of the same name.
  if (Walk(engine::SceneManager::GetActiveScene()->rootObjects(), includeInactive, visit)) return;
  Walk(engine::SceneManager::PersistentScene()->rootObjects(), includeInactive, visit);
}

}  // namespace

bool WidgetDirectory::IsNamedWidget(const GameObject& object) {
  if (object.name().empty() || object.name().front() == '_') return false;
  if (!dynamic_cast<const engine::RectTransform*>(object.transform())) return false;
  for (const auto& c : object.components())
    if (!c->IsDestroying() && Marks(*c)) return true;
  return false;
}

GameObject* WidgetDirectory::Find(const std::string& name) {
  GameObject* found = nullptr;
  WalkLoadedScenes(false, [&](GameObject& object) {
    if (object.name() == name && IsNamedWidget(object)) found = &object;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> WidgetDirectory::All() {
  std::vector<GameObject*> all;
  WalkLoadedScenes(true, [&](GameObject& object) {
    if (IsNamedWidget(object)) all.push_back(&object);
    return false;
  });
  return all;
}

bool WidgetDirectory::IsPressable(const GameObject& object) {
  if (engine::IsInteractable(&object)) return true;
  // A Button that failed the check above is refused outright, even when another pointer handler on
  // the same object could take the press.
  if (object.GetComponent<engine::Button>()) return false;
  if (!object.activeInHierarchy() || !engine::CanvasGroup::AllowsInteraction(&object)) return false;
  for (const auto& c : object.components())
    if (!c->IsDestroying() && c->IsActiveAndEnabled() && IsPointerHandler(*c)) return true;
  return false;
}

}  // namespace app
