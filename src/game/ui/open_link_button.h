#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace game {

// Opens link outside the game when the button on the same object is pressed.
class OpenLinkButton : public engine::Behaviour {
 public:
  std::string link;

  void OpenLink();

 protected:
  // Adds OpenLink beside whatever press handlers the button already has.
  void Start() override;
};

}  // namespace game
