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
// About a unit's width, and a bound on the grid's size for spread-out lists.
constexpr double kMinCell = 24;
constexpr double kMaxCellsPerSide = 128;
constexpr double kMovedCellFactor = 4;
// What a float distance may be below the exact one, and a little more.
constexpr double kRelativeMargin = 1e-5;
constexpr double kMargin = 1e-3;
// Squares within this share of one another may have the same float root.
constexpr float kSquaredMargin = 1e-6f;
// Beyond this many cells off the grid a query just looks at every entry.
constexpr double kFarCells = 1e15;

// Snapshot numbers of the whole run, so a memory never matches another index's snapshot.
std::uint64_t snapshots = 0;

}  // namespace

TargetIndex::TargetIndex() = default;
TargetIndex::~TargetIndex() = default;

engine::Transform* TargetIndex::GetNearestObject(const TargetList& list,
                                                 const engine::Transform* center,
                                                 const engine::Transform* hint, Memory* memory) {
  TargetIndex& index = CachedFor(list);
  const std::int64_t frame = engine::Time::frameCount();
  if (index.frame_ != frame || !index.Describes(list)) {
    index.Rebuild(list);
    index.frame_ = frame;
  }
  return index.Nearest(center, hint, memory);
}

TargetIndex& TargetIndex::CachedFor(const TargetList& list) {
  static std::array<TargetIndex, kCachedLists> cache;
  static std::uint64_t uses = 0;
  TargetIndex* chosen = &cache[0];
  for (TargetIndex& slot : cache) {
    if (slot.list_ == &list) {
      chosen = &slot;
      break;
    }
    if (slot.lastUse_ < chosen->lastUse_) chosen = &slot;
  }
  chosen->lastUse_ = ++uses;
  return *chosen;
}

void TargetIndex::Rebuild(const TargetList& list) {
  const bool sameList = list_ == &list;
  const std::size_t sizeBefore = sameList ? size_ : 0;
  list_ = &list;
  size_ = list.size();
  last_ = list.empty() ? engine::Ref<engine::Transform>() : list.back();
  snapshotBefore_ = sameList ? snapshot_ : 0;
  snapshot_ = ++snapshots;
  // The scratch lists keep their room from frame to frame: a rebuild allocates nothing.
  before_.swap(live_);
  beforeObjects_.swap(liveObjects_);
  if (!sameList) {
    before_.clear();
    beforeObjects_.clear();
  }
  live_.clear();
  liveObjects_.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::Transform* target = list[i].Get();
    if (!target) continue;
    const glm::vec3 p = target->position();
    // Its distance is never less than anything, so the brute force never picks it either.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    live_.push_back({p.x, p.y, p.z, static_cast<std::uint32_t>(i)});
    liveObjects_.push_back(target);
  }
  BuildGrid(kMinCell);
  FindChanges(sizeBefore);
}

void TargetIndex::FindChanges(std::size_t sizeBefore) {
  const std::vector<Entry>& before = before_;
  if (!moved_) moved_ = std::make_unique<TargetIndex>();
  moved_->list_ = list_;
  moved_->live_.clear();
  renumber_.assign(sizeBefore, kGone);
  // Entries are only appended and erased, so the ones that stayed come in the same order in
  // both snapshots; anything the walk fails to pair counts as moved, which is always safe.
  std::size_t b = 0;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const Entry& now = live_[i];
    while (b < before.size() && beforeObjects_[b] != liveObjects_[i]) ++b;
    if (b < before.size() && before[b].x == now.x && before[b].y == now.y && before[b].z == now.z) {
      renumber_[before[b].index] = now.index;
      ++b;
    } else {
      if (b < before.size()) ++b;
      moved_->live_.push_back(now);
    }
  }
  // The few that move are spread thin: cells about as wide as the gaps between them keep the
  // rows a search walks few.
  moved_->BuildGrid(kMinCell * kMovedCellFactor);
}

void TargetIndex::BuildGrid(double minCell) {
  const std::vector<Entry>& live = live_;
  double maxX = 0;
  double maxY = 0;
  minX_ = minY_ = 0;
  if (!live.empty()) {
    minX_ = maxX = live[0].x;
    minY_ = maxY = live[0].y;
  }
  for (const Entry& e : live) {
    minX_ = std::min(minX_, static_cast<double>(e.x));
    maxX = std::max(maxX, static_cast<double>(e.x));
    minY_ = std::min(minY_, static_cast<double>(e.y));
    maxY = std::max(maxY, static_cast<double>(e.y));
  }
  cell_ = std::max({minCell, (maxX - minX_) / kMaxCellsPerSide, (maxY - minY_) / kMaxCellsPerSide});
  inverseCell_ = 1 / cell_;
  columns_ = static_cast<std::int64_t>((maxX - minX_) / cell_) + 1;
  rows_ = static_cast<std::int64_t>((maxY - minY_) / cell_) + 1;
  // Counting sort by cell.
  cellStart_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
  cells_.resize(live.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    cells_[i] = static_cast<std::uint32_t>(CellOf(live[i].x, live[i].y));
    ++cellStart_[cells_[i] + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  entries_.resize(live.size());
  next_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < live.size(); ++i) entries_[next_[cells_[i]]++] = live[i];
}

std::int64_t TargetIndex::CellOf(float x, float y) const {
  const auto column =
      std::clamp(static_cast<std::int64_t>((x - minX_) / cell_), std::int64_t{0}, columns_ - 1);
  const auto row =
      std::clamp(static_cast<std::int64_t>((y - minY_) / cell_), std::int64_t{0}, rows_ - 1);
  return row * columns_ + column;
}

bool TargetIndex::Describes(const TargetList& list) const {
  return list_ == &list && size_ == list.size() && (list.empty() || list.back() == last_);
}

engine::Transform* TargetIndex::Nearest(const engine::Transform* center,
                                        const engine::Transform* hint, Memory* memory) const {
  if (!center || !list_) return nullptr;
  const glm::vec3 from = center->position();
  const Search search = Find(from, hint, memory);
  if (memory) {
    *memory = Memory{snapshot_, from, search.at, search.bestIndex, search.nearest};
  }
  return search.nearest;
}

TargetIndex::Search TargetIndex::Find(const glm::vec3& from, const engine::Transform* hint,
                                      const Memory* memory) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  Search search{from, kFar, kFar};
  if (memory && Reuse(from, *memory, search)) return search;
  const double fx = std::floor((from.x - minX_) / cell_);
  const double fy = std::floor((from.y - minY_) / cell_);
  // Far off the grid (or nowhere at all) every entry is looked at.
  if (!(std::abs(fx) < kFarCells && std::abs(fy) < kFarCells)) {
    ConsiderRange(0, static_cast<std::uint32_t>(entries_.size()), search);
    return search;
  }
  // Whatever is nearer than the hint lies within the hint's distance.
  if (hint) {
    const double reach = glm::distance(from, hint->position());
    if (reach < kFarCells * cell_ && SearchWithin(reach, search)) return search;
    search = Search{from, kFar, kFar};
  }
  SearchRings(search);
  return search;
}

bool TargetIndex::Reuse(const glm::vec3& from, const Memory& memory, Search& search) const {
  if (!memory.pick || snapshotBefore_ == 0 || memory.snapshot != snapshotBefore_ ||
      memory.from != from || memory.index >= renumber_.size())
    return false;
  const std::uint32_t index = renumber_[memory.index];
  if (index == kGone) return false;
  engine::Transform* pick = (*list_)[index].Get();
  if (pick != memory.pick) return false;
  // The same arithmetic as Consider, so the same float as the search that picked it.
  const glm::vec3 d = memory.at - from;
  const float squared = glm::dot(d, d);
  search.best = std::sqrt(squared);
  search.beyond = squared * (1 + kSquaredMargin);
  search.bestIndex = index;
  search.nearest = pick;
  search.at = memory.at;
  // Only what moved or came can be nearer now, or as near and earlier in the list.
  const TargetIndex& moved = *moved_;
  if (moved.entries_.empty()) return true;
  const double fx = std::floor((from.x - moved.minX_) / moved.cell_);
  const double fy = std::floor((from.y - moved.minY_) / moved.cell_);
  if (!(std::abs(fx) < kFarCells && std::abs(fy) < kFarCells) ||
      !(search.best < kFarCells * moved.cell_)) {
    moved.ConsiderRange(0, static_cast<std::uint32_t>(moved.entries_.size()), search);
  } else {
    moved.SearchWithin(search.best, search);
  }
  return true;
}

// Inlined: a query scans a row of cells for every row its circle meets.
[[gnu::always_inline]] inline void TargetIndex::ScanRow(std::int64_t row, std::int64_t firstColumn,
                                                        std::int64_t lastColumn,
                                                        Search& search) const {
  if (row < 0 || row >= rows_) return;
  firstColumn = std::max(firstColumn, std::int64_t{0});
  lastColumn = std::min(lastColumn, columns_ - 1);
  if (firstColumn > lastColumn) return;
  ConsiderRange(cellStart_[static_cast<std::size_t>(row * columns_ + firstColumn)],
                cellStart_[static_cast<std::size_t>(row * columns_ + lastColumn + 1)], search);
}

bool TargetIndex::SearchWithin(double reach, Search& search) const {
  // The margin covers the rounding of the float distances, and of the cells found by
  // multiplying with the inverse instead of dividing.
  const double r = reach * (1 + kRelativeMargin) + kMargin;
  const double rr = r * r;
  const glm::vec3& from = search.from;
  // Entries beyond reach cannot settle it; they are passed over without a root.
  search.beyond = static_cast<float>(rr);
  // Cell indices from coordinates in cells: truncation floors all but the negative ones, and
  // all of those lie off the grid alike.
  const auto cellOf = [](double cells) {
    return cells < 0 ? std::int64_t{-1} : static_cast<std::int64_t>(cells);
  };
  const double x = (from.x - minX_) * inverseCell_;
  const double y = from.y;
  const std::int64_t lastRow = std::min(cellOf((y + r - minY_) * inverseCell_), rows_ - 1);
  for (std::int64_t row = std::max(cellOf((y - r - minY_) * inverseCell_), std::int64_t{0});
       row <= lastRow; ++row) {
    // Each row only as wide as the circle where it comes nearest: the square's corners hold
    // nothing within reach, yet in a crowd most of the entries looked at.
    const double low = minY_ + static_cast<double>(row) * cell_;
    const double high = low + cell_;
    const double dy = y < low ? low - y : (y > high ? y - high : 0.0);
    if (dy > r) continue;
    const double half = std::sqrt(rr - dy * dy) * inverseCell_;
    ScanRow(row, cellOf(x - half), cellOf(x + half), search);
  }
  // Anything outside the circle is farther than reach, so farther than a best within it.
  return search.nearest && search.best <= reach;
}

void TargetIndex::SearchRings(Search& search) const {
  const glm::vec3& from = search.from;
  const auto cx = static_cast<std::int64_t>(std::floor((from.x - minX_) / cell_));
  const auto cy = static_cast<std::int64_t>(std::floor((from.y - minY_) / cell_));
  // The rings that meet the grid at all.
  const std::int64_t first =
      std::max({std::int64_t{0}, -cx, cx - (columns_ - 1), -cy, cy - (rows_ - 1)});
  const std::int64_t last = std::max(
      {std::abs(cx), std::abs(cx - (columns_ - 1)), std::abs(cy), std::abs(cy - (rows_ - 1))});
  for (std::int64_t ring = first; ring <= last; ++ring) {
    // The margin covers the rounding of the distances; the bound itself is exact.
    if (Reach(cx, cy, ring, from) * (1 - kRelativeMargin) - kMargin > search.best) break;
    ScanRow(cy - ring, cx - ring, cx + ring, search);
    if (ring > 0) ScanRow(cy + ring, cx - ring, cx + ring, search);
    for (std::int64_t row = cy - ring + 1; row <= cy + ring - 1; ++row) {
      ScanRow(row, cx - ring, cx - ring, search);
      if (ring > 0) ScanRow(row, cx + ring, cx + ring, search);
    }
  }
}

double TargetIndex::Reach(std::int64_t cx, std::int64_t cy, std::int64_t ring,
                          const glm::vec3& from) const {
  if (ring == 0) return 0;
  // Everything in the ring and beyond lies outside the square of the rings within, on a side
  // that still has cells.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double left =
      cx - ring >= 0 ? from.x - (minX_ + static_cast<double>(cx - ring + 1) * cell_) : kNone;
  const double right =
      cx + ring < columns_ ? minX_ + static_cast<double>(cx + ring) * cell_ - from.x : kNone;
  const double below =
      cy - ring >= 0 ? from.y - (minY_ + static_cast<double>(cy - ring + 1) * cell_) : kNone;
  const double above =
      cy + ring < rows_ ? minY_ + static_cast<double>(cy + ring) * cell_ - from.y : kNone;
  return std::min({left, right, below, above});
}

void TargetIndex::ConsiderRange(std::uint32_t first, std::uint32_t last, Search& search) const {
  // Most entries are beyond the bound, so that test stays in the loop.
  const glm::vec3 from = search.from;
  for (std::uint32_t i = first; i < last; ++i) {
    const Entry& entry = entries_[i];
    const glm::vec3 d = glm::vec3(entry.x, entry.y, entry.z) - from;
    const float squared = glm::dot(d, d);
    if (squared <= search.beyond) Consider(entry, squared, search);
  }
}

void TargetIndex::Consider(const Entry& entry, float squared, Search& search) const {
  // The same arithmetic as glm::distance, so the same float as the brute force compares.
  const float distance = std::sqrt(squared);
  const bool better = distance < search.best ||
                      (distance == search.best && search.nearest && entry.index < search.bestIndex);
  if (!better) return;
  engine::Transform* target = (*list_)[entry.index].Get();
  if (!target) return;
  search.best = distance;
  // Roots of squares above this are above best; a little over so an equal root still ties.
  search.beyond = squared * (1 + kSquaredMargin);
  search.bestIndex = entry.index;
  search.nearest = target;
  search.at = {entry.x, entry.y, entry.z};
}

}  // namespace game
