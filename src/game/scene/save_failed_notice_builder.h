#pragma once

namespace game {

// The notice of a save that could not be written: a canvas of its own above every screen.
void BuildSaveFailedNotice();

}  // namespace game
