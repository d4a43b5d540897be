#pragma once

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

struct LoadingScreen {
  engine::Transform* window = nullptr;
  engine::Text* progress = nullptr;
};

// The full-screen cover shown while the managers start, above every other screen.
LoadingScreen BuildLoadingScreen();

}  // namespace game
