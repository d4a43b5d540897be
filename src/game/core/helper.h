#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/canvas_fit.h"

namespace engine {
class Collider2D;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

struct CalculationInfo;

// Class-wide progressions, short number notation and small scene utilities.
class Helper {
 public:
  Helper() = delete;

  // Seconds.
  static constexpr float WindowsAnimDuration = 0.1f;
  static constexpr float CardsPunchForce = 0.25f;

  // lvl is 1 for the first level. The value is unconverted; callers make it a whole number.
  // Types other than arithmetic and geometric give 0.
  static double CalculateAmount(int lvl, const CalculationInfo& upgradeCalculation);
  // Computed in single precision, then widened.
  static double CalculateArithmeticProgression(int lvl, const CalculationInfo& upgradeCalculation);
  static double CalculateGeometricProgression(int lvl, const CalculationInfo& upgradeCalculation);

  // Short notation ("1.50k", "12.35b") with the current culture's decimal separator; below four
  // digits, zero and negative numbers are shown whole.
  static std::string FormatNumber(double number);

  // Absent and destroyed entries are skipped; of equally near entries the earliest wins. None
  // when nothing is left or center is absent.
  static engine::Transform* GetNearestObject(
      const std::vector<engine::Ref<engine::Transform>>& nearObjects,
      const engine::Transform* center);
  static engine::Collider2D* GetNearestObject(
      const std::vector<engine::Ref<engine::Collider2D>>& nearObjects,
      const engine::Transform* center);

  // The engine has no camera object: the canvas' fit in the window does the main camera's work,
  // projecting world (canvas) points to screen pixels.
  static engine::CanvasFit Camera();
  // worldPosition as a local point of the scene's first canvas (found once, then cached).
  static glm::vec2 GetPositionOnCanvas(const glm::vec3& worldPosition);
  // A raycast target of the interface is under the pointer.
  static bool IsOverUI();

  // 1 or -1, never 0.
  static int RandSign();
  // The children are only marked: they stay until the end of the frame.
  static void DeleteChildren(engine::Transform* t);

 private:
  static inline engine::Ref<engine::RectTransform> canvasRectTransform;
};

}  // namespace game
