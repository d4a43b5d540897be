#include "game/combat/target_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace game {

namespace {

// Both sides' lists with room for a scene being replaced; the oldest slot is reused.
constexpr std::size_t kCachedLists = 4;

}  // namespace

engine::Transform* TargetIndex::GetNearestObject(const TargetList& list,
                                                 const engine::Transform* center) {
  TargetIndex& index = CachedFor(list);
  const std::int64_t frame = engine::Time::frameCount();
  if (index.frame_ != frame || !index.Describes(list)) {
    index.Rebuild(list);
    index.frame_ = frame;
  }
  return index.Nearest(center);
}

TargetIndex& TargetIndex::CachedFor(const TargetList& list) {
  static std::array<TargetIndex, kCachedLists> cache;
  TargetIndex* oldest = &cache[0];
  for (TargetIndex& slot : cache) {
    if (slot.list_ == &list) return slot;
    if (slot.frame_ < oldest->frame_) oldest = &slot;
  }
  return *oldest;
}

void TargetIndex::Rebuild(const TargetList& list) {
  list_ = &list;
  size_ = list.size();
  last_ = list.empty() ? engine::Ref<engine::Transform>() : list.back();
  entries_.clear();
  entries_.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::Transform* target = list[i].Get();
    if (!target) continue;
    const glm::vec3 p = target->position();
    // Its distance is never less than anything, so the brute force never picks it either.
    if (std::isnan(p.x)) continue;
    entries_.push_back({p.x, p.y, p.z, static_cast<std::uint32_t>(i)});
  }
  std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
    return a.x < b.x || (a.x == b.x && a.index < b.index);
  });
}

bool TargetIndex::Describes(const TargetList& list) const {
  return list_ == &list && size_ == list.size() && (list.empty() || list.back() == last_);
}

engine::Transform* TargetIndex::Nearest(const engine::Transform* center) const {
  if (!center || !list_) return nullptr;
  const glm::vec3 from = center->position();
  const auto right = std::ranges::lower_bound(entries_, from.x, {}, &Entry::x);
  std::size_t next = static_cast<std::size_t>(right - entries_.begin());
  std::size_t previous = next;  // entries_[previous - 1] is the next one on the left

  constexpr float kNone = std::numeric_limits<float>::infinity();
  float best = std::numeric_limits<float>::max();
  std::uint32_t bestIndex = 0;
  engine::Transform* nearest = nullptr;
  while (true) {
    // The same subtraction as inside the distance, so the gap never exceeds the distance.
    const float gapRight = next < entries_.size() ? std::abs(entries_[next].x - from.x) : kNone;
    const float gapLeft = previous > 0 ? std::abs(entries_[previous - 1].x - from.x) : kNone;
    const bool takeRight = gapRight <= gapLeft;
    const float gap = takeRight ? gapRight : gapLeft;
    // Everything further out on either side is at least this far off in x alone.
    if (gap == kNone || gap > best) break;
    const Entry& entry = takeRight ? entries_[next++] : entries_[--previous];
    engine::Transform* target = (*list_)[entry.index].Get();
    if (!target) continue;
    const float distance = glm::distance(from, glm::vec3(entry.x, entry.y, entry.z));
    if (distance < best || (distance == best && nearest && entry.index < bestIndex)) {
      best = distance;
      bestIndex = entry.index;
      nearest = target;
    }
  }
  return nearest;
}

}  // namespace game
