#pragma once

#include "game/scene/battle_ui_builder.h"
#include "game/scene/battlefield_builder.h"

namespace game {

struct Menu;

// Registers the battle's templates and hands the level, game-mode and units managers (and the UI
// manager's battle-interface references) the battlefields, the battle interfaces and the menu's
// location buttons and purchase-card row.
void WireBattle(const Menu& menu, const Battlefields& fields, const BattleUis& uis);

}  // namespace game
