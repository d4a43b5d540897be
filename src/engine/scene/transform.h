#pragma once

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (ownership of children, sibling order) lives in GameObject; Transform is its spatial view.
class Transform : public Component {
 public:
  ~Transform() override = default;

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  // Euler angles in degrees, applied Z, then X, then Y.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;

  Transform* parent() const;
  // worldPositionStays keeps the world position, rotation and scale across the move.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Puts the children in ascending order of keys, one key per child in the current order, with a
  // stable sort (NaN last); reversed turns the sorted list round, ties too. Without exactly one
  // key per child nothing moves and the answer is false.
  bool SortChildren(std::span<const float> keys, bool reversed = false);
  bool IsChildOf(const Transform* ancestor) const;
  Transform* Find(const std::string& childName) const;

  // Bumped whenever the world matrix may have changed; drawables cache against it.
  uint64_t version() const { return version_; }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 protected:
  // Called when the local position or the parent changed (a turn or a resize leaves the place
  // as it was); RectTransform refreshes its layout data here.
  virtual void OnMoved() {}

 private:
  friend class GameObject;
  void MarkDirty();

  // The order keeps what is used together close: the world position (the matrix's last
  // column) with the flag read before it, and the flag with the local turn animators write.
  mutable glm::mat4 world_{1.0f};
  mutable bool dirty_ = true;
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t version_ = 0;
  glm::vec3 localPosition_{0.0f};
  glm::vec3 localScale_{1.0f};
  // Kept with world_: read every frame by code that faces or aims things.
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
