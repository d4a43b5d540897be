#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "clip.h"
#include "filter.h"
#include "note.h"
#include "patch.h"
#include "patch_library.h"
#include "reverb.h"

namespace synth {

// A loopable background bed as written in assets/sound/ambience/*.json: coloured noise,
// patterned hits and scattered events, each optionally filtered and swelling slowly. Every
// modulation completes a whole number of cycles per loop, and noise, events and effects all
// wrap, so the loop has no seam.
class Ambience {
 public:
  static Ambience FromJson(const nlohmann::json& json, const PatchLibrary& library,
                           const std::string& name);

  Clip Render() const;

 private:
  // A slow sine of a whole number of cycles per loop.
  struct Wobble {
    int cycles = 1;
    float depth = 0.0f;
    float phase = 0.0f;
  };
  struct Sweep {
    Filter::Mode mode = Filter::Mode::kLowpass;
    float hz = 1000.0f;
    float q = 0.707f;
    std::vector<Wobble> wobbles;  // depth in octaves
  };
  enum class NoiseColour { kWhite, kPink, kBrown };
  struct Layer {
    std::optional<NoiseColour> noise;
    std::optional<Patch> patch;
    std::vector<Note> notes;  // in seconds, wrapped onto the loop
    std::optional<Sweep> filter;
    std::vector<Wobble> swell;  // depth as a fraction of the level
    float level = 1.0f;
    float reverb = 0.0f;
  };

  static float Phase(const Wobble& wobble, size_t position, size_t length);
  std::vector<float> RenderLayer(const Layer& layer, size_t length, uint64_t seed) const;

  float sampleRate_ = 22050.0f;
  float seconds_ = 30.0f;
  float peakDb_ = -9.0f;
  float maxRmsDb_ = 0.0f;
  uint32_t seed_ = 1;
  Reverb::Settings reverb_;
  std::vector<Layer> layers_;
};

}  // namespace synth
