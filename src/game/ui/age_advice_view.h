#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace game {

// The battle tab's warning while the chosen location's enemies are ahead of the army in age,
// kept up to date as the player browses, earns and evolves; quiet while the tutorial's own line
// leads.
class AgeAdviceView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> adviceLabel;

 protected:
  void LateUpdate() override;
};

}  // namespace game
