#pragma once

#include <string_view>
#include <vector>

namespace synth {

// A diatonic chord named by roman numeral ("I", "vi", "V7"). Case is only for the reader: the
// quality follows from the scale, so the numeral just picks the root degree.
struct Chord {
  int root = 0;  // 0..6
  bool seventh = false;

  static Chord Parse(std::string_view numeral);
  // A progression such as "I V vi IV".
  static std::vector<Chord> ParseProgression(std::string_view text);

  // Whether the degree (in any octave) belongs to the chord.
  bool Contains(int degree) const;
  // Root, third, fifth (and seventh) as degrees from 0 to 6 above the root's own octave.
  std::vector<int> Tones() const;
};

}  // namespace synth
