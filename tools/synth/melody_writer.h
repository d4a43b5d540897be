#pragma once

#include <cstdint>
#include <vector>

#include "chord.h"
#include "prng.h"
#include "song.h"

namespace synth {

// A melody note in scale degrees, positioned in beats from the start of the song.
struct MelodyNote {
  double beat = 0.0;
  float beats = 1.0f;
  int degree = 0;
  float velocity = 1.0f;
};

// Writes a line bar by bar from a motif. Each bar fits the motif to the bar's chord, anchored
// on the chord tone nearest the previous anchor so the line moves smoothly; notes on strong
// beats are pulled onto chord tones, the others pass through the scale.
class MelodyWriter {
 public:
  MelodyWriter(const Song& song, const Song::Part& part, uint32_t seed);

  std::vector<MelodyNote> WriteBar(const Song::BarOp& op, const std::vector<Song::MotifNote>& motif,
                                   const Chord& chord, double barBeat);
  // A second voice moving in parallel with a lead, a fixed number of scale steps away.
  std::vector<MelodyNote> Shadow(const std::vector<MelodyNote>& lead, const Chord& chord,
                                 int interval) const;

 private:
  std::vector<Song::MotifNote> Vary(std::vector<Song::MotifNote> shape);
  int ChooseAnchor(const std::vector<Song::MotifNote>& shape, const Chord& chord, int shift) const;
  bool IsStrong(double beatInBar, float beats) const;
  int Fit(int degree) const;

  const Song& song_;
  int lowDegree_;
  int highDegree_;
  int anchor_;
  Prng random_;
  std::vector<Song::MotifNote> lastShape_;
};

}  // namespace synth
