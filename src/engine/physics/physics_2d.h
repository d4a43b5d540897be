#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

// World settings and the fixed step of the 2D physics. Canvas pixels are the world unit for
// every public value; Box2D sees metres through kPixelsPerMetre.
class Physics2D {
 public:
  static constexpr float kPixelsPerMetre = 100.0f;
  static constexpr int kLayerCount = 32;

  // Colliders on layers a and b stop meeting (contacts and triggers) when ignore is true;
  // touching pairs separate at the next step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Canvas px/s², zero by default.
  static glm::vec2 gravity() { return gravity_; }
  static void SetGravity(glm::vec2 gravity);

  // One fixed step: moved transforms to bodies, the Box2D step, bodies to transforms, then
  // the contact and trigger notifications. The first body installs it as the Application's
  // physics hook.
  static void Simulate(float step);

  // Destroys the world and restores the default settings. Meant for after the scenes are gone:
  // bodies still alive lose their Box2D side until they are enabled again.
  static void Shutdown();

  static int bodyCount();

 private:
  friend class PhysicsWorld;
  static bool LayersCollide(int a, int b) { return (masks_[a] >> b) & 1u; }

  // Bit b of masks_[a]: layer a meets layer b.
  using LayerMasks = std::array<uint32_t, kLayerCount>;
  static constexpr LayerMasks AllLayersMeet() {
    LayerMasks masks{};
    masks.fill(~0u);
    return masks;
  }

  static inline LayerMasks masks_ = AllLayersMeet();
  static inline glm::vec2 gravity_{0.0f};
};

}  // namespace engine
