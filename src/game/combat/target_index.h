#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Nearest-target search over one side's target list (UnitsManager::playerUnits or enemyUnits)
// with exactly the picks of Helper::GetNearestObject: the nearest entry by straight-line 3D
// distance, absent and destroyed entries skipped, and of equally near entries the earliest in the
// list. The entries are kept sorted by x, and a query sweeps outwards from the searcher's x,
// stopping on each side once the gap in x alone exceeds the best distance found, so a frame of
// searches by every unit costs about n log n instead of n².
class TargetIndex {
 public:
  using TargetList = std::vector<engine::Ref<engine::Transform>>;

  // The nearest entry of list to center, answered from an index kept per list: built at the
  // first query of a frame and again whenever the list has changed since. The picks equal the
  // brute force's as long as no entry moves between two searches of the same frame, which holds
  // for units: their bodies move in the physics step, after every Update.
  static engine::Transform* GetNearestObject(const TargetList& list,
                                             const engine::Transform* center);

  // Snapshots list: its live entries' positions, sorted by x. The list must outlive the queries.
  void Rebuild(const TargetList& list);
  // The nearest entry as of the last Rebuild; entries destroyed since are skipped. None without
  // a center or a list.
  engine::Transform* Nearest(const engine::Transform* center) const;
  // The snapshot was taken of this list and its entries are still the same. Entries are only
  // appended and erased, so the same length and the same last entry mean the same entries.
  bool Describes(const TargetList& list) const;

 private:
  struct Entry {
    float x;
    float y;
    float z;
    // The entry's place in the list: the tie-break, and where the live object is found.
    std::uint32_t index;
  };

  static TargetIndex& CachedFor(const TargetList& list);

  const TargetList* list_ = nullptr;
  std::vector<Entry> entries_;
  std::size_t size_ = 0;
  engine::Ref<engine::Transform> last_;
  std::int64_t frame_ = -1;
};

}  // namespace game
