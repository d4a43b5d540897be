#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Nearest-target search over one side's target list (UnitsManager::playerUnits or enemyUnits)
// with exactly the picks of Helper::GetNearestObject: the nearest entry by straight-line 3D
// distance, absent and destroyed entries skipped, and of equally near entries the earliest in the
// list. The entries are bucketed in a uniform grid over x and y, and a query visits rings of
// cells outwards from the searcher's cell, stopping once a ring is sure to be farther off than the
// best distance found, so a search costs about the crowd around the searcher, not the whole list.
class TargetIndex {
 public:
  using TargetList = std::vector<engine::Ref<engine::Transform>>;

  // What one searcher keeps from its last search. When the searcher and its last pick both
  // stand where they stood at the snapshot before, every entry that stayed put is still no
  // nearer than the pick, so only the entries that moved or came since are looked at. A memory
  // from any older snapshot, or of another list, is simply not used.
  struct Memory {
    std::uint64_t snapshot = 0;
    glm::vec3 from{0.0f};
    glm::vec3 at{0.0f};
    std::uint32_t index = 0;
    // Only compared, never followed.
    const engine::Transform* pick = nullptr;
  };

  // The nearest entry of list to center, answered from an index kept per list: built at the
  // first query of a frame and again whenever the list has changed since. The picks equal the
  // brute force's as long as no entry moves between two searches of the same frame, which holds
  // for units: their bodies move in the physics step, after every Update. hint, a guess such as
  // the previous pick, only makes the search faster when it is near; it may be anything. memory,
  // the searcher's own, is read and updated.
  static engine::Transform* GetNearestObject(const TargetList& list,
                                             const engine::Transform* center,
                                             const engine::Transform* hint = nullptr,
                                             Memory* memory = nullptr);

  TargetIndex();
  ~TargetIndex();

  // Snapshots list: its live entries' positions, bucketed by cell, and which of them moved or
  // came since the last snapshot of the same list. The list must outlive the queries.
  void Rebuild(const TargetList& list);
  // The nearest entry as of the last Rebuild; entries destroyed since are skipped. None without
  // a center or a list.
  engine::Transform* Nearest(const engine::Transform* center,
                             const engine::Transform* hint = nullptr,
                             Memory* memory = nullptr) const;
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

  // The best pick of a query so far.
  struct Search {
    glm::vec3 from;
    float best;
    // Above this squared distance an entry is surely farther than best; it spares the root.
    float beyond;
    std::uint32_t bestIndex = 0;
    engine::Transform* nearest = nullptr;
    glm::vec3 at{0.0f};
  };

  static constexpr std::uint32_t kGone = 0xffffffffu;

  static TargetIndex& CachedFor(const TargetList& list);
  // The search of Nearest from a point.
  Search Find(const glm::vec3& from, const engine::Transform* hint, const Memory* memory) const;
  // The search settled from memory, when it still holds; false when a whole search is needed.
  bool Reuse(const glm::vec3& from, const Memory& memory, Search& search) const;
  // Compares live_ with the snapshot before: fills moved_ and renumber_.
  void FindChanges(std::size_t sizeBefore);
  // Buckets live_ into entries_ by cell; cells are at least minCell wide.
  void BuildGrid(double minCell);
  std::int64_t CellOf(float x, float y) const;
  // A bound on the distance from from to anything in ring (cells that many off cx, cy) or beyond.
  double Reach(std::int64_t cx, std::int64_t cy, std::int64_t ring, const glm::vec3& from) const;
  // Looks only at the cells within reach of from; true when that settled the search, as it does
  // when something lies within reach.
  bool SearchWithin(double reach, Search& search) const;
  // Rings of cells outwards until the rest is farther than the best so far.
  void SearchRings(Search& search) const;
  // Entries first..last of entries_ (cells are runs of them).
  void ConsiderRange(std::uint32_t first, std::uint32_t last, Search& search) const;
  // An entry within the bound; squared is its squared distance from the searcher.
  void Consider(const Entry& entry, float squared, Search& search) const;
  // Cells firstColumn..lastColumn of one row, clipped to the grid.
  void ScanRow(std::int64_t row, std::int64_t firstColumn, std::int64_t lastColumn,
               Search& search) const;

  const TargetList* list_ = nullptr;
  // Entries ordered by cell; a cell's entries start at cellStart_[cell], cells row by row.
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> cellStart_;
  // Scratch of a rebuild: the live entries in list order, each one's cell, each cell's next slot.
  std::vector<Entry> live_;
  std::vector<std::uint32_t> cells_;
  std::vector<std::uint32_t> next_;
  double minX_ = 0;
  double minY_ = 0;
  double cell_ = 1;
  double inverseCell_ = 1;
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
  std::size_t size_ = 0;
  engine::Ref<engine::Transform> last_;
  std::int64_t frame_ = -1;
  // Numbers of this snapshot and the one before, unique across every index of the run; 0 none.
  std::uint64_t snapshot_ = 0;
  std::uint64_t snapshotBefore_ = 0;
  // The entries that moved or came since the snapshot before, as an index of their own.
  std::unique_ptr<TargetIndex> moved_;
  // Per place in the list of the snapshot before: the entry's place now, when it stayed put;
  // kGone when it moved or went.
  std::vector<std::uint32_t> renumber_;
  // The snapshot before, and which object each entry of live_ and of before_ was (only
  // compared), kept apart so the entries a query scans stay small.
  std::vector<Entry> before_;
  std::vector<const engine::Transform*> liveObjects_;
  std::vector<const engine::Transform*> beforeObjects_;
  // When the cache last handed this slot out; frame numbers restart with the application, so
  // they cannot say which slot is stale.
  std::uint64_t lastUse_ = 0;
};

}  // namespace game
