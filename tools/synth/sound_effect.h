#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "clip.h"
#include "echo.h"
#include "note.h"
#include "patch.h"
#include "patch_library.h"
#include "reverb.h"

namespace synth {

// A one-shot effect as written in assets/sound/effects/*.json: layers of notes on patches,
// optionally with scattered random hits (debris, sparkle), a room and an echo.
class SoundEffect {
 public:
  static SoundEffect FromJson(const nlohmann::json& json, const PatchLibrary& library,
                              const std::string& name);

  Clip Render() const;

 private:
  struct Layer {
    Patch patch;
    std::vector<Note> notes;
    float level = 1.0f;
    float reverb = 0.0f;
    float echo = 0.0f;
  };

  float sampleRate_ = 44100.0f;
  float peakDb_ = -3.0f;
  float maxRmsDb_ = 0.0f;
  float maxSeconds_ = 4.0f;
  Reverb::Settings reverb_;
  Echo::Settings echo_;
  std::vector<Layer> layers_;
};

}  // namespace synth
