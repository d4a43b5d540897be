#pragma once

#include "game/core/save_data.h"

namespace game {

// The save's format, raised whenever a change makes an older record mean something else. A file
// without the "saveVersion" member is version 0.
//   1: the tutorial's steps changed: the step that waited for the upgrades tab after the food
//      upgrade is gone and evolution is explained in a step of its own, so a count of finished
//      steps from version 0 counts in the older list.
inline constexpr int kSaveVersion = 1;

// Brings a record read as version `from` to kSaveVersion, so it resumes where it stood.
void MigrateSave(SaveData& data, int from);

}  // namespace game
