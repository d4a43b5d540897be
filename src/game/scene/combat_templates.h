#pragma once

namespace game {

struct CoreScriptable;

// Registers the battle effects that the configuration names: the flying coin (coinRewardRef),
// the blood burst (BloodUIParticle) and the death mark (DiePlaceFX).
void RegisterCombatTemplates(const CoreScriptable& core);

}  // namespace game
