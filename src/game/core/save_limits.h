#pragma once

#include <string>
#include <vector>

#include "game/core/save_data.h"

namespace game {

struct CoreScriptable;
struct SceneSettings;

// The valid range of every member of the save record. A save edited by hand, or written by a
// build with other designer data, may hold anything its types allow; each value is brought back
// into range before any manager reads it, so indexing, prices and counting all stay defined.
class SaveLimits {
 public:
  // Timelines beyond this are no play anyone reaches, and keep prices far from overflow.
  static constexpr int kMaxTimeline = 999;
  // Counters and levels stop here, so adding one can never overflow an int.
  static constexpr int kMaxCount = 1'000'000'000;

  static SaveLimits From(const CoreScriptable& core, const SceneSettings& scene);

  // Clamps each member into its range and logs each one changed, naming it with the value it
  // had and the value it got; a saved time in the future (the device clock was wrong and is now
  // right) becomes now, so a wait runs from this launch instead of restarting every launch.
  // Returns the names of the members changed, in file order.
  std::vector<std::string> Apply(SaveData& data) const;

  int ages = 1;
  int cardsLevels = 1;
  // The most units any age has, which a quest's unit index counts in.
  int unitsPerAge = 1;
  int tutorialSteps = 0;
};

}  // namespace game
