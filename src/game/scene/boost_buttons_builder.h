#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The default battle's rewarded-ad offers: the food boost button above the unit cards on the
// right, and the speed-boost indicator under the header on the right.
void BuildBoostButtons(engine::Transform* battleUi);

}  // namespace game
