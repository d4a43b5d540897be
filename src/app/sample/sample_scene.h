#pragma once

namespace app::sample {

// Registers the engine sample's scene "Sample" at build index 0: a vector sprite, a label, a
// button with a click sound, a tween and a particle burst, and a ball falling onto a floor.
void RegisterScenes();

}  // namespace app::sample
