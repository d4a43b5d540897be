#include "game/progression/dungeons_manager.h"

namespace game {

int DungeonsManager::Difficulty() const {
  return 0;
}

void DungeonsManager::Init() {}

void DungeonsManager::CompleteDungeon(const DungeonData& /*dungeonData*/, bool /*doubleReward*/) {}

int DungeonsManager::GetReward(DungeonType /*type*/) const {
  return 0;
}

void DungeonsManager::CompleteDungeonCheat() {}

}  // namespace game
