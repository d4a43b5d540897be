/*
 * Turns levels into amounts, amounts into short text, and answers small scene questions such as
 * the nearest object or a point on the canvas. Apart from a cached canvas rectangle, the functions
 * keep no state of their own, so they can be called in any order. Amounts stay unrounded doubles
 * until FormatNumber picks a scale for display. Both nearest-object overloads share one template,
 * so their rules for skipped entries and ties cannot drift apart.
 */
#include "game/core/helper.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/collider_2d.h"
#include "engine/platform/culture.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/calculation_info.h"

namespace game {

namespace {

// A row applies from `digits` whole digits upward. Each divisor is ten to the power of digits - 1,
// so the scaled number starts at 1. Rows must run from largest to smallest, because FormatNumber
// takes the first one that fits.
struct Suffix {
  double digits;
  double divisor;
  const char* text;
};

// Uneven on purpose: "TD" spans 43 to 46 digits and "qc" 47 to 49.
constexpr std::array<Suffix, 15> kSuffixes{{{50, 1e49, "QC"},
                                            {47, 1e46, "qc"},
                                            {43, 1e42, "TD"},
                                            {40, 1e39, "DU"},
                                            {37, 1e36, "U"},
                                            {34, 1e33, "DE"},
                                            {31, 1e30, "N"},
                                            {28, 1e27, "O"},
                                            {25, 1e24, "S"},
                                            {22, 1e21, "s"},
                                            {19, 1e18, "Q"},
                                            {16, 1e15, "q"},
                                            {13, 1e12, "t"},
                                            {10, 1e9, "b"},
                                            {7, 1e6, "m"}}};

template <typename T>
T* Nearest(const std::vector<engine::Ref<T>>& nearObjects, const engine::Transform* center) {
  if (!center) return nullptr;
  const glm::vec3 from = center->position();
  float best = std::numeric_limits<float>::max();
  T* nearest = nullptr;
  for (const engine::Ref<T>& entry : nearObjects) {
    T* candidate = entry.Get();
    if (!candidate) continue;
    // Full 3D distance: a difference in z counts as much as one in x or y.
    const float distance = glm::distance(from, candidate->transform()->position());
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

engine::RectTransform* FindCanvasRect() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->rootObjects()) {
    if (auto* canvas = root->GetComponentInChildren<engine::Canvas>(true)) {
      // The search ends at the first canvas found, even if its transform is no RectTransform and
      // the cast gives null.
      return dynamic_cast<engine::RectTransform*>(canvas->transform());
    }
  }
  return nullptr;
}

}  // namespace

double Helper::CalculateAmount(int lvl, const CalculationInfo& upgradeCalculation) {
  switch (upgradeCalculation.CalculateType) {
    case ProgressionCalculateType::Arithmetic:
      return CalculateArithmeticProgression(lvl, upgradeCalculation);
    case ProgressionCalculateType::Geometric:
      return CalculateGeometricProgression(lvl, upgradeCalculation);
  }
  return 0;
}

double Helper::CalculateArithmeticProgression(int lvl, const CalculationInfo& upgradeCalculation) {
  // Level 1 adds no step: with StartValue 10 and Progression 2.5, level 3 gives 10 + 2.5 * 2 = 15.
  const float value =
      upgradeCalculation.StartValue + upgradeCalculation.Progression * static_cast<float>(lvl - 1);
  return static_cast<double>(value);
}

double Helper::CalculateGeometricProgression(int lvl, const CalculationInfo& upgradeCalculation) {
  // Level 1 raises to the power 0 and gives StartValue itself; with StartValue 100 and Progression
  // 1.5, level 3 gives 1.5 * 1.5 * 100 = 225.
  return std::pow(static_cast<double>(upgradeCalculation.Progression), lvl - 1) *
         static_cast<double>(upgradeCalculation.StartValue);
}

std::string Helper::FormatNumber(double number) {
  const engine::Culture& culture = engine::Culture::Current();
  // NaN for negative numbers and -inf for 0: every comparison below fails for them.
  const double digits = std::floor(std::log10(number) + 1);
  for (const Suffix& suffix : kSuffixes) {
    // 12345678901 has 11 digits, so it passes over the "t" row (13) and stops at "b" (10), giving
    // 12.35b.
    if (digits >= suffix.digits)
      return culture.FormatFixed(number / suffix.divisor, 2) + suffix.text;
  }
  if (digits >= 4) {
    // Whole thousands drop the decimals: 2000 becomes "2k", while 1500 becomes "1.50k".
    const int decimals = std::fmod(number, 1000.0) == 0 ? 0 : 2;
    return culture.FormatFixed(number / 1000, decimals) + "k";
  }
  return culture.FormatFixed(number, 0);
}

engine::Transform* Helper::GetNearestObject(
    const std::vector<engine::Ref<engine::Transform>>& nearObjects,
    const engine::Transform* center) {
  return Nearest(nearObjects, center);
}

engine::Collider2D* Helper::GetNearestObject(
    const std::vector<engine::Ref<engine::Collider2D>>& nearObjects,
    const engine::Transform* center) {
  return Nearest(nearObjects, center);
}

engine::CanvasFit Helper::Camera() {
  return engine::Canvas::CurrentFit();
}

glm::vec2 Helper::GetPositionOnCanvas(const glm::vec3& worldPosition) {
  const engine::CanvasFit camera = Camera();
  const glm::vec2 screen = camera.CanvasToScreen(glm::vec2(worldPosition));
  const glm::vec2 canvasPoint = camera.ScreenToCanvas(screen);
  // The cache is shared by all callers and filled on first need; while it tests empty, each call
  // searches the scene again. With no canvas found, the point is returned without the conversion
  // to local space.
  if (!canvasRectTransform) canvasRectTransform = FindCanvasRect();
  if (!canvasRectTransform) return canvasPoint;
  return glm::vec2(canvasRectTransform->InverseTransformPoint(glm::vec3(canvasPoint, 0)));
}

bool Helper::IsOverUI() {
  return engine::EventSystem::IsPointerOverGameObject();
}

int Helper::RandSign() {
  // A draw of 0 gives -0.5 and so -1; a draw of 1 gives 0.5 and so 1.
  return engine::Random::Range(0, 2) - 0.5f > 0 ? 1 : -1;
}

void Helper::DeleteChildren(engine::Transform* t) {
  if (!t) return;
  // Counting upward works only because Destroy leaves the children attached for now; if they were
  // detached at once, the indices would shift and every second child would be skipped.
  for (int i = 0; i < t->childCount(); ++i)
    engine::GameObject::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace game
