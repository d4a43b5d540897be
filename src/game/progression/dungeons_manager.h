#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/core/enums.h"
#include "game/core/save_limits.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class DungeonCard;
class DungeonEnterWindow;
struct DungeonData;

// Dungeon keys, the chosen difficulty, entry, completion and crystal rewards. Keys refill to the
// capacity at start-up once enough hours have passed since the last refill; a dungeon's best
// difficulty lives in a preference keyed by its name.
class DungeonsManager : public engine::Singleton<DungeonsManager> {
 public:
  // Installs Difficulty as the dungeon battle's wave set (ProgressionQuery).
  DungeonsManager();

  static constexpr int kMaxKeys = SaveLimits::kMaxKeys;
  static constexpr float kRefillHours = 6;
  // Difficulties 1-1 … 1-10, 0-based.
  static constexpr int kMaxDifficulty = 9;
  static constexpr const char* kFreeDungeonPlacement = "FreeDungeon";

  // A dungeon is being entered, before its battle starts: the menu gives way.
  static engine::Event<>& OnEntering() { return onEntering_; }

  // Scene references: the parent of the cards and the entry pop-up.
  engine::Ref<engine::Transform> dungeonsLayout;
  engine::Ref<DungeonEnterWindow> dungeonEnterWindow;

  int KeysCount() const { return keysCount; }
  int MaxKeysCount() const { return maxKeysCount; }
  // 0-based difficulty of the dungeon being entered or played; the zombie waves use it as their
  // wave-set index.
  int Difficulty() const { return difficulty; }
  const std::vector<engine::Ref<DungeonCard>>& activeDungeonCards() const { return cards_; }

  // Makes one card per configured dungeon, refills the keys when due and, after a dungeon's
  // reload, puts the game back into the default mode. Adds "dungeons" to the automation dump.
  void Init();
  // Keys back to the capacity; the refill time restarts now.
  void ReplanishKeys();
  void UpdateCards();
  void OpenEnterPanel(const DungeonData& dungeonData);
  // Starts a zombie-mode battle at difficulty; spends no key (completion does).
  void EnterDungeon(const DungeonData& dungeonData, int difficulty);
  // Records the progress, pays the crystals (twice with doubleReward), spends a key and reloads
  // the scene.
  void CompleteDungeon(const DungeonData& dungeonData, bool doubleReward);
  // Crystals of a dungeon at a 0-based difficulty, by its type.
  static int GetReward(const DungeonData& dungeonData, int difficulty);
  // Crystals of the first dungeon of that type at the current Difficulty; 0 for Myths.
  int GetReward(DungeonType type) const;
  // Debug aid: opens the next difficulty of the first dungeon.
  void CompleteDungeonCheat();

  // The dungeon entered in this scene, or the configuration's first Zombie dungeon when none
  // was (nullptr without one): the end window pays and records this one, so a later dungeon is
  // not paid and recorded as the first.
  const DungeonData* PlayedDungeon() const;

  // The highest difficulty completed in the dungeon, or -1 when never completed.
  static int BestDifficulty(const DungeonData& dungeonData);

 private:
  // The zombie mode's field shows the dungeon's own ground.
  void ShowBattlefield(const DungeonData& dungeonData);
  void CheckRefill();
  void MakeCards();
  void SaveKeys();

  int keysCount = 0;
  int maxKeysCount = kMaxKeys;
  int difficulty = 0;
  const DungeonData* playedDungeon_ = nullptr;
  std::vector<engine::Ref<DungeonCard>> cards_;
  engine::Subscription dump_;
  static inline engine::Event<> onEntering_;
};

}  // namespace game
