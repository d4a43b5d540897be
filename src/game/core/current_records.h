#pragma once

namespace game {

struct CoreScriptable;
struct SaveData;

// The running scene's save record, held by the save manager; nullptr while there is none (unit
// tests that build no save manager, and the moments before it wakes).
SaveData* CurrentSave();

// The configuration asset the game manager was given; nullptr while there is no game manager or
// it has none yet. Its UnitData::Bought flags are the one part the game changes at run time.
CoreScriptable* CurrentCore();

// The game manager's configuration, else the designer data loaded last: for the managers whose
// tests run without a game manager.
const CoreScriptable& CurrentCoreOrLoaded();

}  // namespace game
