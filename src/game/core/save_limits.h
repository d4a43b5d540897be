#pragma once

#include <string>
#include <vector>

#include "game/core/save_data.h"

namespace game {

struct CoreScriptable;
struct SceneSettings;

// The counts of the designer data that bound the save record's members, and the game's own
// maxima. A save edited by hand, or written by a build with other designer data, may hold
// anything its types allow; each value is brought back into the range its row of the member table
// gives before any manager reads it, so indexing, prices and counting all stay defined.
class SaveLimits {
 public:
  // Timelines beyond this are no play anyone reaches, and keep prices far from overflow.
  static constexpr int kMaxTimeline = 999;
  // Counters and levels stop here, so adding one can never overflow an int.
  static constexpr int kMaxCount = 1'000'000'000;
  // A card stops levelling here; its bonus grows with its level.
  static constexpr int kMaxCardLevel = 100;
  // The dungeons' key capacity.
  static constexpr int kMaxKeys = 2;
  // Daily quests pause after this many rewards.
  static constexpr int kRewardsPerPause = 4;
  // The first roster places a quest's unit is chosen from, in turn.
  static constexpr int kSpecificUnitChoices = 3;

  static SaveLimits From(const CoreScriptable& core, const SceneSettings& scene);

  // Clamps each number into its range and logs each one changed, naming it with the value it had
  // and the value it got. Returns the names of the members changed, in file order.
  std::vector<std::string> Apply(SaveData& data) const;

  int ages = 1;
  int cardsLevels = 1;
  // The roster places a quest's unit can be chosen from.
  int specificUnits = 1;
  int quests = 1;
  int rewardsPerPause = kRewardsPerPause;
  int tutorialSteps = 0;
  int keys = kMaxKeys;
  int freeCrystalsAds = 2;
};

}  // namespace game
