#include "game/progression/evolution_manager.h"

namespace game {

void EvolutionManager::Init() {}

}  // namespace game
