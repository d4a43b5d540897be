/*
 * Hands the launcher the sample's name, window title and scene registration, with no data loader,
 * and returns the launcher's result as the exit code.
 */
#include "app/launcher.h"
#include "app/sample/sample_scene.h"

int main(int argc, char** argv) {
  return app::RunLauncher(argc, argv,
                          {.program = "engine-sample",
                           .windowTitle = "Engine sample",
                           .loadData = {},
                           .registerScenes = app::sample::RegisterScenes,
                           // The sample takes presses from its first frame.
                           .ready = [] { return true; }});
}
