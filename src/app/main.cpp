/*
 * Hands the game's data loader, scene registration and ready check to the launcher, whose exit
 * code becomes the process's own.
 */
#include "app/launcher.h"
#include "game/scene/game_data_and_scenes.h"

int main(int argc, char** argv) {
  return app::RunLauncher(argc, argv,
                          {.program = "epoch-lanes",
                           .windowTitle = "Epoch Lanes",
                           .loadData = game::LoadGameConfig,
                           .registerScenes = game::RegisterScenes,
                           .ready = game::LoadingFinished});
}
