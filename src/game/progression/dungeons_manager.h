#pragma once

#include "engine/core/singleton.h"
#include "game/core/enums.h"

namespace game {

struct DungeonData;

// Dungeon keys, the chosen difficulty, entry, completion and crystal rewards. Keeps inert
// answers until its behaviour is built.
class DungeonsManager : public engine::Singleton<DungeonsManager> {
 public:
  // 0-based difficulty of the dungeon being entered or played; the zombie waves use it as their
  // wave-set index.
  int Difficulty() const;

  void Init();
  // Records the progress, pays the crystals (twice with doubleReward), spends a key and reloads
  // the scene.
  void CompleteDungeon(const DungeonData& dungeonData, bool doubleReward);
  // Crystals of the first dungeon of that type at the current Difficulty.
  int GetReward(DungeonType type) const;
  // Debug aid: opens the next difficulty of the first dungeon.
  void CompleteDungeonCheat();
};

}  // namespace game
