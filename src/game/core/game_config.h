#pragma once

#include "game/core/core_scriptable.h"
#include "game/core/scene_settings.h"
#include "game/core/services_settings.h"

namespace game {

// Everything the designers configure, as loaded from assets/config.
struct GameConfig {
  CoreScriptable core;
  SceneSettings scene;
  ServicesSettings services;
};

// The designer data for the whole run, filled by the start of the program before any scene is
// built; UnitData::Bought is its one run-time flag.
GameConfig& CurrentConfig();

}  // namespace game
