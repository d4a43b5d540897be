#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class DungeonEnterWindow;
class DungeonsManager;

// The dungeons tab: a row for the dungeon cards, which the manager makes from the card template
// at start-up, and the entry pop-up on a canvas of its own above the menu.
struct DungeonsPanel {
  engine::Transform* cardsLayout = nullptr;
  DungeonEnterWindow* enterWindow = nullptr;
};

// Builds the row under parent (the tab's content area, filling it) and the hidden pop-up; also
// registers the card template (CoreScriptable::DungeonCardRef).
DungeonsPanel BuildDungeonsPanel(engine::Transform* parent);

// Gives the manager the row and the pop-up; call before the manager's Init.
void ConnectDungeonsPanel(DungeonsManager& manager, const DungeonsPanel& panel);

}  // namespace game
