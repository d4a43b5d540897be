#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Loads the designer files from the asset root into CurrentConfig(). Empty on success; otherwise
// one line per fault, naming the file, the JSON path and the reason.
std::vector<std::string> LoadGameConfig(const std::filesystem::path& assetRoot);

// Registers the bootstrap scene (build index 0) and the scene "Game" with the engine.
void RegisterScenes();
// The loading screen of the scene "Game" has left the screen: the menu takes presses.
bool LoadingFinished();

}  // namespace game
