#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class CoinsCollectedView;
class HealthBarView;
class HealthController;

// Fill pictures of the two sides' health bars.
inline constexpr const char* kPlayerHealthFill = "art/ui/health_bar_fill_green.svg";
inline constexpr const char* kEnemyHealthFill = "art/ui/health_bar_fill_red.svg";
// Beside each bar, a mark of its side that differs in shape and brightness, not only in hue, so
// the sides stay apart for colour-blind players: a light disc with a chevron, a dark spiked star.
inline constexpr const char* kPlayerSideMark = "art/ui/side_mark_player.svg";
inline constexpr const char* kEnemySideMark = "art/ui/side_mark_enemy.svg";

struct HealthBarLayout {
  // Of the bar's centre, from the parent's origin.
  glm::vec2 position{0, 0};
  glm::vec2 size{200, 24};
  const char* fill = kPlayerHealthFill;
  const char* sideMark = kPlayerSideMark;
  // The health as a number over the bar; 0 shows none.
  int textSize = 0;
  bool showFullHealth = false;
  bool initOnBattleStart = false;
};

// A base's bar: wide, with the number, shown from the start and connected when the battle starts
// (the battlefield is switched off and on while the battle is set up).
HealthBarLayout BaseHealthBar(bool playerSide);
// A unit's bar over its head: small, hidden until the first hit. height: the top of the unit.
HealthBarLayout UnitHealthBar(bool playerSide, float height);

// A health bar showing health, under parent: the background, the trailing fill, the fill and
// optionally the number, a label named name + "Text".
HealthBarView* BuildHealthBar(const std::string& name, engine::Transform* parent,
                              HealthController* health, const HealthBarLayout& layout);

// The label of the coins collected in the current battle: a coin icon and the count (a label
// named name + "Count"), centred at position under parent.
CoinsCollectedView* BuildCoinsCollectedLabel(const std::string& name, engine::Transform* parent,
                                             glm::vec2 position);

}  // namespace game
