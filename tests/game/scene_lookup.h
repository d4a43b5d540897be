#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Widgets of a running scene by name, as a player sees them: a lookup finds only objects active
// in the hierarchy.
namespace game_test {

inline engine::GameObject* Find(const std::string& name) {
  return engine::GameObject::Find(name);
}

inline bool Shown(const std::string& name) {
  const engine::GameObject* object = Find(name);
  return object && object->activeInHierarchy();
}

inline std::string TextOf(const std::string& name) {
  engine::GameObject* object = Find(name);
  return object ? object->GetComponent<engine::Text>()->text() : "<missing " + name + ">";
}

inline bool Interactable(const std::string& name) {
  engine::GameObject* object = Find(name);
  return object && object->GetComponent<engine::Button>()->interactable();
}

// A button's press as its click, without the input phase.
inline void Press(const std::string& name) {
  engine::GameObject* object = Find(name);
  ASSERT_NE(object, nullptr) << name;
  object->GetComponent<engine::Button>()->onClick.Invoke();
}

}  // namespace game_test
