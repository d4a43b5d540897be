#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "chord.h"
#include "echo.h"
#include "reverb.h"
#include "scale.h"

namespace synth {

// A music score as written in assets/sound/music/*.json: key, tempo, motifs, sections and the
// order they play in. The composer turns it into notes.
struct Song {
  enum class Role { kLead, kHarmony, kBass, kComp };

  // One note of a motif, relative to an anchor chord tone chosen bar by bar.
  struct MotifNote {
    float beat = 0.0f;
    float beats = 1.0f;
    int step = 0;  // scale steps above the anchor
  };
  // How one bar of a lead line derives from the motif.
  struct BarOp {
    char kind = 'm';  // m motif, i inverted, r varied, e echo last bar, c cadence, - rest
    int shift = 0;    // + or - after the letter moves the anchor a third up or down
  };
  struct Part {
    Role role = Role::kLead;
    std::string instrument;
    float level = 0.5f;
    float reverb = 0.0f;
    float echo = 0.0f;
    int low = 60;  // MIDI range the part plays in
    int high = 84;
    float gate = 0.9f;    // fraction of each written length the key is held
    std::string follows;  // harmony: the lead it shadows
    int interval = -2;    // harmony: scale steps from the lead
  };
  struct Drum {
    std::string instrument;
    int midi = 36;
    float level = 0.5f;
    float reverb = 0.0f;
  };
  struct LeadLine {
    std::string motif;
    std::vector<BarOp> plan;  // one per bar, repeated if shorter than the section
  };
  struct Section {
    int bars = 8;
    std::vector<Chord> progression;  // one chord per bar, repeated to fill the section
    std::map<std::string, LeadLine> leads;
    std::map<std::string, bool> harmonies;
    std::map<std::string, std::string> patterns;  // bass and comp parts
    std::map<std::string, std::string> drums;
    std::map<std::string, std::string> fill;      // replaces drums in the last bar
    std::map<std::string, std::string> downbeat;  // added in the first bar only
  };

  int sampleRate = 22050;
  float tempo = 120.0f;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  Scale scale{"C", "major"};
  uint32_t seed = 1;
  float swing = 0.0f;     // fraction of a step the off-steps are late
  float humanise = 0.0f;  // seconds of random timing spread on pitched parts
  float peakDb = -6.0f;
  float maxRmsDb = 0.0f;
  Reverb::Settings reverb;
  Echo::Settings echo;
  std::map<std::string, std::vector<MotifNote>> motifs;
  std::map<std::string, Part> parts;
  std::map<std::string, Drum> kit;
  std::map<std::string, Section> sections;
  std::vector<std::string> form;

  static Song FromJson(const nlohmann::json& json, const std::string& name);

  double BeatSeconds() const { return 60.0 / tempo; }
  int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
  int TotalBars() const;
  // The pattern letters of one bar, ignoring the spaces and bar lines used for layout.
  std::string PatternBar(const std::string& pattern, int bar) const;
};

}  // namespace synth
