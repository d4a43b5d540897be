#pragma once

struct SDL_Surface;

namespace engine {

// A new ARGB surface holding source (any format) turned by degrees clockwise about its centre,
// mirrored top to bottom first when flipY: what a turned copy draws, made once so drawing it
// again is a plain copy. The surface is the turned image's bounding box, each side of the same
// parity as the source's, so it sits centred on the source's place in whole pixels. Pixels are
// sampled bilinearly, weighted by their alpha so edges fade without a dark fringe; what falls
// outside the source is transparent. Null when SDL cannot make the surface.
SDL_Surface* TurnedSurface(SDL_Surface* source, double degrees, bool flipY);

}  // namespace engine
