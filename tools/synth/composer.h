#pragma once

#include <map>
#include <string>
#include <vector>

#include "melody_writer.h"
#include "note.h"
#include "prng.h"
#include "song.h"

namespace synth {

// Everything one instrument plays in a song, with its place in the mix.
struct PartNotes {
  std::string instrument;
  float level = 0.5f;
  float reverb = 0.0f;
  float echo = 0.0f;
  std::vector<Note> notes;
};

// Turns a score into notes: lead lines from motifs, harmony shadowing them, bass and
// accompaniment from step patterns over the chord of each bar, and the drum patterns.
class Composer {
 public:
  explicit Composer(const Song& song);

  // Call once: the notes are handed over.
  std::vector<PartNotes> Compose();

 private:
  void WriteMelody(const std::string& part, const std::vector<MelodyNote>& notes);
  void WriteBass(const std::string& part, const std::string& pattern, const Chord& chord,
                 const Chord& next, double barBeat);
  void WriteComp(const std::string& part, const std::string& pattern, const Chord& chord,
                 double barBeat);
  void WriteDrum(const std::string& drum, const std::string& pattern, double barBeat);
  std::vector<int> Voicing(const std::string& part, const Chord& chord);
  void Play(PartNotes& out, int midi, double beat, float beats, float articulation, float velocity,
            bool humanised);
  double Seconds(double beat) const;

  const Song& song_;
  Prng random_;
  uint32_t noteSeed_ = 1;
  std::map<std::string, MelodyWriter> writers_;
  std::map<std::string, std::vector<int>> lastVoicing_;
  std::map<std::string, PartNotes> parts_;
};

}  // namespace synth
