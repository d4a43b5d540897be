#pragma once

#include <glm/glm.hpp>
#include <ostream>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

// Tween tests run the real frame loop at 60 fps on objects made here.
class TweenTest : public EngineTest {
 protected:
  static constexpr int kFps = 60;

  engine::Transform* MakeTransform(engine::Transform* parent = nullptr) {
    return engine::GameObject::Create("tweened", parent)->transform();
  }
  static void PlaySeconds(float seconds) {
    engine::Application::StepFrames(static_cast<int>(seconds * kFps + 0.5f));
  }
};

namespace glm {
inline std::ostream& operator<<(std::ostream& out, const vec3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm
