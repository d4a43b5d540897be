/*
 * Holds one shared configuration, constructed on the first call to CurrentConfig.
 */
#include "game/core/game_config.h"

namespace game {

GameConfig& CurrentConfig() {
  static GameConfig config;
  return config;
}

}  // namespace game
