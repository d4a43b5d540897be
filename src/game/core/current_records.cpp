/*
 * Each lookup asks the singleton again and caches nothing, so a pointer may be null on one call
 * and set on the next; only the reference form has a fallback.
 */
#include "game/core/current_records.h"

#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"

namespace game {

SaveData* CurrentSave() {
  SaveManager* saves = SaveManager::Instance();
  return saves ? &saves->GameData() : nullptr;
}

CoreScriptable* CurrentCore() {
  GameManager* game = GameManager::Instance();
  return game ? game->CoreSettings : nullptr;
}

const CoreScriptable& CurrentCoreOrLoaded() {
  const CoreScriptable* core = CurrentCore();
  return core ? *core : CurrentConfig().core;
}

}  // namespace game
