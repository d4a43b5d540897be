#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct CoreScriptable;
class EnemyAI;
struct EnemyAIData;

// Registers the battle pieces that the configuration names: the flying coin (coinRewardRef),
// the blood burst (BloodUIParticle), the death mark (DiePlaceFX) and the zombie dungeon's wave
// spawner (DungeonZombieAI).
void RegisterCombatTemplates(const CoreScriptable& core);

// A location's enemy wave spawner under parent (the battlefield), carrying the location's wave
// set; the level flow calls Init() on it right away.
EnemyAI* CreateEnemyAI(const EnemyAIData& data, engine::Transform* parent);

}  // namespace game
