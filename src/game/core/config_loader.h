#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "game/core/config_result.h"
#include "game/core/game_config.h"

namespace game {

// Reads and validates the designer files. Every member of every record is required and checked
// for its type and range, members the game does not know and members given twice are refused, and
// indexes must point into their arrays. Nothing throws: faults come back as
// "<file>: <json path>: <reason>" lines, at most ten per file.
class ConfigLoader {
 public:
  // The number of dungeon difficulties; ZombieWavesDatas holds a wave set for each.
  static constexpr std::size_t kDungeonDifficulties = 10;
  // A designer file above this is refused before it is parsed (the largest holds about 30 KB).
  static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;

  // Reads <assetRoot>/config/core.json, scene.json and services.json.
  static ConfigResult<GameConfig> LoadConfig(const std::filesystem::path& assetRoot);

  static ConfigResult<CoreScriptable> ReadCore(std::string_view text);
  // With ageCount, ageCollidersData must hold one entry per age.
  static ConfigResult<SceneSettings> ReadScene(std::string_view text,
                                               std::optional<std::size_t> ageCount);
  static ConfigResult<ServicesSettings> ReadServices(std::string_view text);
};

}  // namespace game
