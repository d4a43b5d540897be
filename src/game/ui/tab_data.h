#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/ui/tab_type.h"

namespace engine {
class Sprite;
}

namespace game {

// One tab of a bar: its type, its pictures (null for none) and its title.
struct TabData {
  game::TabType tabType = game::TabType::MainBattle;
  std::shared_ptr<engine::Sprite> background;
  std::shared_ptr<engine::Sprite> icon;
  std::string name;

  TabData() = default;
  TabData(game::TabType tabType, std::shared_ptr<engine::Sprite> background,
          std::shared_ptr<engine::Sprite> icon, std::string name)
      : tabType(tabType),
        background(std::move(background)),
        icon(std::move(icon)),
        name(std::move(name)) {}
};

}  // namespace game
