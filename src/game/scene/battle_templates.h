#pragma once

namespace game {

struct CoreScriptable;

// Registers the battle's templates named in the configuration: the in-battle unit card, the
// roster's purchase card, and for every unit of every age and of the zombie roster its icon
// and its fighting unit.
void RegisterBattleTemplates(const CoreScriptable& core);

}  // namespace game
