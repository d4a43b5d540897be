#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class QuestView;

// The daily quest panel in the battle tab's lower left corner, beside the battle button, with the
// quests' tutorial pointer above it. Hands the pointer to the scene's quests manager.
QuestView* BuildQuestPanel(engine::Transform* battlePanel);

}  // namespace game
