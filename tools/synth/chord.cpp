/*
 * Turns roman numerals into zero-based scale degrees and tells which degrees belong to a chord.
 * Tones stacks every other degree on the root, and Contains tests the same intervals with octaves
 * folded away.
 */
#include "chord.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

#include "scale.h"

namespace synth {

Chord Chord::Parse(std::string_view numeral) {
  static constexpr std::array<std::string_view, 7> kNumerals = {"I", "II", "III", "IV",
                                                                "V", "VI", "VII"};
  Chord chord;
  std::string_view body = numeral;
  // The 7 is taken off before the lookup: "V7" gives root 4 with a seventh, while "7" alone leaves
  // nothing to match and throws.
  if (!body.empty() && body.back() == '7') {
    chord.seventh = true;
    body.remove_suffix(1);
  }
  std::string upper(body);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kNumerals.size(); ++i) {
    if (upper == kNumerals[i]) {
      chord.root = static_cast<int>(i);
      return chord;
    }
  }
  throw std::runtime_error("unknown chord '" + std::string(numeral) + "'");
}

std::vector<Chord> Chord::ParseProgression(std::string_view text) {
  std::vector<Chord> chords;
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    if (word != "|") chords.push_back(Parse(word));
  }
  if (chords.empty()) throw std::runtime_error("empty chord progression");
  return chords;
}

bool Chord::Contains(int degree) const {
  // Folds into 0 to 6, also below the root: for V7, degree 3 gives -1, which becomes 6, the
  // seventh.
  const int interval = FloorMod(degree - root, 7);
  return interval == 0 || interval == 2 || interval == 4 || (seventh && interval == 6);
}

std::vector<int> Chord::Tones() const {
  std::vector<int> tones = {root, root + 2, root + 4};
  if (seventh) tones.push_back(root + 6);
  return tones;
}

}  // namespace synth
