/*
 * Stores position, rotation and scale relative to the parent and derives the world values on
 * demand. Setters change the local values and mark the subtree dirty; localToWorldMatrix rebuilds
 * the cached matrix and world rotation at the next read, pulling in the ancestors first.
 * World-space setters convert into the parent's space and go through the local ones. Parents,
 * children and sibling order are kept by GameObject, so a transform must be attached to one before
 * most calls here.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

namespace {

// Brings an angle into 0 up to, but not including, 360: 725 gives 5, and -90 stays -90 after fmod,
// which keeps the sign, then becomes 270.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Keep tiny negative rounding from reading as 360.
  return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

// Read from the right: the turn about z applies first, then x, then y. QuatToEuler takes apart
// this same product, so the two must change together.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The angles may differ from those put in while meaning the same rotation, since asin limits x to
// -90..90 before wrapping: (100, 0, 0) comes back as (80, 180, 180).
glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the rotation is Ry * Rx * Rz.
  const float m12 = m[2][1];
  float x, y, z;
  // m12 is -sin(x). Near 90 degrees either way cos(x) approaches zero, and with it both arguments
  // of the atan2 calls for y and z.
  if (std::abs(m12) < 0.99999f) {
    x = std::asin(-m12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    // Here y and z turn about the same axis and only their combination is known, so y takes it
    // all: x = 90, y = 30, z = 10 reads as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
  OnMoved();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
  Transform* up = parent();
  // With the parent at x = 10 and scale 2, a world x of 14 is stored as local 2.
  SetLocalPosition(up ? glm::vec3(up->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const {
  // Called for its side effect: it refreshes worldRotation_ when the node is dirty.
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  Transform* up = parent();
  // World rotation is parent times local, so the inverse of the parent goes on the left.
  SetLocalRotation(up ? glm::inverse(up->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
  Transform* up = parent();
  // Multiplies scales axis by axis and ignores rotation, so it is only approximate where a rotated
  // child sits under an unevenly scaled parent.
  return up ? up->lossyScale() * localScale_ : localScale_;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    Transform* up = parent();
    // This call also refreshes the parent's worldRotation_, which the next line reads directly, so
    // the two lines must keep their order.
    world_ = up ? up->localToWorldMatrix() * local : local;
    worldRotation_ = up ? up->worldRotation_ * localRotation_ : localRotation_;
    // By now the ancestors are clean as well, which upholds the rule MarkDirty relies on.
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::MarkDirty() {
  // A dirty node always has dirty descendants, so an already dirty subtree needs no walk.
  if (dirty_) return;
  dirty_ = true;
  // Several changes with no matrix read between them raise the version once, as the later ones
  // return early above.
  ++version_;
  for (const auto& child : gameObject()->children()) child->transform()->MarkDirty();
}

Transform* Transform::parent() const {
  GameObject* up = gameObject()->parent();
  return up ? up->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // Moving a node under itself or a descendant would make the tree own itself in a cycle.
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
  // The world values must be read before MoveTo; afterwards they would be worked out against the
  // new parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  GameObject* self = gameObject();
  self->MoveTo(newParent ? newParent->gameObject() : nullptr, self->scene());
  MarkDirty();
  // Placed in the new parent first (RectTransform anchors), then kept where it was if asked.
  OnMoved();
  if (!worldPositionStays) return;
  const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
  SetRotation(worldRotation);
  SetPosition(worldPosition);
  // A world scale of 6 under a parent scale of 2 is stored as 3.
  SetLocalScale(worldScale / parentScale);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
  auto& list = gameObject()->OwnerList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == gameObject()) return static_cast<int>(i);
  return -1;
}

// Out-of-range indices are clamped to the first or last place. The siblings between the two places
// shift by one and keep their order: in a b c d, moving b to index 2 gives a c b d.
void Transform::SetSiblingIndex(int index) {
  auto& list = gameObject()->OwnerList();
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  if (from < to) {
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  } else {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  }
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(gameObject()->OwnerList().size()) - 1);
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

bool Transform::SortChildren(std::span<const float> keys, bool reversed) {
  auto& children = gameObject()->children_;
  // keys[i] belongs to the child now at index i; on a count mismatch nothing is changed.
  if (keys.size() != children.size()) return false;
  // A strict order even with NaN among the keys.
  const auto before = [keys](size_t a, size_t b) {
    // NaN sorts after every number, so keys 3, NaN, 1 give the order 2, 0, 1. With a plain
    // less-than it would seem equal to all keys, which breaks the ordering stable_sort requires.
    return keys[a] < keys[b] || (!std::isnan(keys[a]) && std::isnan(keys[b]));
  };
  std::vector<size_t> order(children.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), before);
  if (reversed) std::reverse(order.begin(), order.end());
  // Per-frame sorts mostly find the order as it stands.
  bool same = true;
  for (size_t i = 0; i < order.size() && same; ++i) same = order[i] == i;
  if (same) return true;
  std::vector<std::unique_ptr<GameObject>> sorted;
  sorted.reserve(children.size());
  // Only the owning pointers move, so raw pointers to the children stay valid. World matrices do
  // not depend on sibling order, so nothing is marked dirty.
  for (size_t from : order) sorted.push_back(std::move(children[from]));
  children.swap(sorted);
  return true;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

// Looks at direct children only, inactive ones included, and returns the first match.
Transform* Transform::Find(const std::string& childName) const {
  for (const auto& child : gameObject()->children())
    if (child->name() == childName) return child->transform();
  return nullptr;
}

}  // namespace engine
