#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Unit;
struct UnitData;

// Spawns every unit on the battlefield, keeps the lists of living targets of both sides and
// draws the battlefield's units in height order, the lowest in front.
class UnitsManager : public engine::Singleton<UnitsManager> {
 public:
  // The player's base and living units; a unit removes itself when it dies.
  std::vector<engine::Ref<engine::Transform>>& playerUnits() { return playerUnits_; }
  // The enemy's base and living units; a unit removes itself when it dies.
  std::vector<engine::Ref<engine::Transform>>& enemyUnits() { return enemyUnits_; }

  // Raised as the player buys a unit in a campaign battle (not in the zombie mode).
  static engine::Event<const UnitData&>& OnPlayerUnitSpawned() { return onPlayerUnitSpawned_; }

  // Runs on LevelManager::OnBattleStart: puts the current mode's bases into the lists.
  void Init();
  // Charges the unit's food and spawns it for the player.
  void BuyUnit(const UnitData& unit);
  // onUnitDieAction, if given, becomes the unit's death callback in the zombie mode only.
  Unit* EnemyUnit(const UnitData& unit, std::function<void()> onUnitDieAction);
  // Orders the units parent's children by world height: the highest is drawn first. Units of equal
  // height keep their order, the earlier spawn behind.
  void SortUIObjectsByY();
  // Every unit spawned in this scene, living or dead, in spawn order.
  const std::vector<engine::Ref<Unit>>& spawnedUnits() const { return spawnedUnits_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Unit* Track(Unit* unit);

  static inline engine::Event<const UnitData&> onPlayerUnitSpawned_;
  engine::Subscription battleStart_;
  engine::Subscription dump_;
  std::vector<engine::Ref<Unit>> spawnedUnits_;
  std::vector<engine::Ref<engine::Transform>> playerUnits_;
  std::vector<engine::Ref<engine::Transform>> enemyUnits_;
  // Kept between frames so the per-frame sort does not allocate it.
  std::vector<float> sortKeys_;
};

}  // namespace game
