#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/rect.h"
#include "engine/scene/transform.h"

namespace engine {

// A Transform placed by anchors inside its parent's rect. The anchor reference point is the
// spot between anchorMin and anchorMax (fractions of the parent's rect) picked by pivot;
// localPosition is that point plus anchoredPosition, and the rect's size is the anchors' span
// plus sizeDelta. Setting localPosition directly moves anchoredPosition with it. When the
// rect changes, the RectTransform children are placed again.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  const glm::vec2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 value);
  const glm::vec2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  const glm::vec2& pivot() const { return pivot_; }
  void SetPivot(glm::vec2 value);
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 value);
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 value);
  // Corners of the rect relative to the anchors' corners.
  glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(glm::vec2 value);
  glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }
  void SetOffsetMax(glm::vec2 value);

  // The rect in local space: the pivot sits at the origin.
  Rect rect() const;
  // Makes the rect this size along one axis, keeping anchors and pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom-left, top-left, top-right, bottom-right, in world (canvas) space.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Axis-aligned canvas bounds of the world corners.
  Rect worldRect() const;

 protected:
  void OnMoved() override;

 private:
  Rect ParentRect() const;
  glm::vec2 AnchorReference(const Rect& parentRect) const;
  // Recomputes localPosition and size from the anchors, then re-places children on change.
  void Apply();
  void PlaceChildren();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 size_{100.0f};
  const Transform* placedUnder_ = nullptr;
  bool applying_ = false;
};

}  // namespace engine
