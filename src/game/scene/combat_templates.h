#pragma once

namespace game {

struct CoreScriptable;

// Registers the battle pieces that the configuration names: the flying coin (coinRewardRef),
// the blood burst (BloodUIParticle), the death mark (DiePlaceFX) and the zombie dungeon's wave
// spawner (DungeonZombieAI).
void RegisterCombatTemplates(const CoreScriptable& core);

}  // namespace game
