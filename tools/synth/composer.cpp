/*
 * Turns a Song into lists of timed notes by walking its form bar by bar. The constructor prepares
 * an output entry for each part and drum, plus a MelodyWriter for each lead or harmony. Within a
 * bar, leads are written first because harmonies are derived from them, then come bass and chord
 * patterns, then drums. All of them end in Play, which converts beats to seconds and appends the
 * note. The random generator, note seeds, melody writers and last voicings carry state from bar to
 * bar, so reordering the writing changes the result.
 */
#include "composer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace synth {

namespace {

// Pattern letters: upper case accented, lower case soft.
float DrumVelocity(char letter) {
  // Any other character gives 0, which WriteDrum takes as a rest. Bass and comp patterns throw on
  // unknown letters instead.
  switch (letter) {
    case 'X':
      return 1.0f;
    case 'x':
      return 0.75f;
    case 'o':
      return 0.4f;
    default:
      return 0.0f;
  }
}

// How many steps a note starting at index lasts: itself plus the holds ('-') after it.
int HeldSteps(const std::string& bar, size_t index) {
  int steps = 1;
  // In "R--." the note at index 0 lasts 3 steps. Counting stops at the end of the bar, so a note
  // cannot be held into the next one.
  while (index + static_cast<size_t>(steps) < bar.size() &&
         bar[index + static_cast<size_t>(steps)] == '-') {
    ++steps;
  }
  return steps;
}

// The chord root's degree in the lowest octave at or above the given degree.
int RootAtOrAbove(const Chord& chord, int degree) {
  while (FloorMod(degree - chord.root, 7) != 0) ++degree;
  // Chords repeat every 7 scale degrees, so this climbs at most 6. Root 4 from degree 7 gives 11.
  return degree;
}

}  // namespace

Composer::Composer(const Song& song) : song_(song), random_(song.seed) {
  uint32_t seed = song.seed;
  for (const auto& [name, part] : song.parts) {
    if (part.role == Song::Role::kLead || part.role == Song::Role::kHarmony) {
      // The counter moves on for melodic parts alone, so each writer gets a different seed and a
      // bass or comp part does not use one up.
      writers_.emplace(name, MelodyWriter(song, part, ++seed * 7919u));
    }
    parts_[name] = {part.instrument, part.level, part.reverb, part.echo, {}};
  }
  for (const auto& [name, drum] : song.kit) {
    // The prefix keeps a drum apart from a part with the same name. WriteDrum must build the same
    // key.
    parts_["kit." + name] = {drum.instrument, drum.level, drum.reverb, 0.0f, {}};
  }
}

std::vector<PartNotes> Composer::Compose() {
  // The chords of the whole song are laid out first so that a bar can see the next bar's chord
  // even across a section boundary. The pointers refer into song_, which has to stay unchanged
  // meanwhile.
  std::vector<const Chord*> barChords;
  for (const std::string& sectionName : song_.form) {
    const Song::Section& section = song_.sections.at(sectionName);
    for (int bar = 0; bar < section.bars; ++bar) {
      // A progression shorter than its section repeats: 4 chords over 6 bars give 0, 1, 2, 3, 0,
      // 1.
      barChords.push_back(
          &section.progression[static_cast<size_t>(bar) % section.progression.size()]);
    }
  }

  size_t barIndex = 0;
  for (const std::string& sectionName : song_.form) {
    const Song::Section& section = song_.sections.at(sectionName);
    for (int bar = 0; bar < section.bars; ++bar, ++barIndex) {
      const Chord& chord = *barChords[barIndex];
      // The song loops, so the chord after the last bar is the first one.
      const Chord& next = *barChords[(barIndex + 1) % barChords.size()];
      const double barBeat = static_cast<double>(barIndex) * song_.beatsPerBar;

      // Holds this bar's leads for the harmonies below. It starts empty in each bar, so a harmony
      // cannot pick up a lead from an earlier one.
      std::map<std::string, std::vector<MelodyNote>> leadNotes;
      for (const auto& [part, line] : section.leads) {
        const Song::BarOp& op = line.plan[static_cast<size_t>(bar) % line.plan.size()];
        // WriteBar also updates the writer's anchor and last shape, so call it once per bar and in
        // song order.
        leadNotes[part] =
            writers_.at(part).WriteBar(op, song_.motifs.at(line.motif), chord, barBeat);
        WriteMelody(part, leadNotes[part]);
      }
      for (const auto& [part, enabled] : section.harmonies) {
        const Song::Part& settings = song_.parts.at(part);
        const auto lead = leadNotes.find(settings.follows);
        // A harmony is silent where it is switched off or where the lead it follows has no line in
        // this section.
        if (!enabled || lead == leadNotes.end()) continue;
        WriteMelody(part, writers_.at(part).Shadow(lead->second, chord, settings.interval));
      }
      for (const auto& [part, pattern] : section.patterns) {
        const std::string letters = song_.PatternBar(pattern, bar);
        if (song_.parts.at(part).role == Song::Role::kBass) {
          WriteBass(part, letters, chord, next, barBeat);
        } else {
          WriteComp(part, letters, chord, barBeat);
        }
      }
      const bool lastBar = bar + 1 == section.bars;
      for (const auto& [drum, pattern] : section.drums) {
        // In a section's last bar the fill takes over the drums it names, while the others keep
        // their usual pattern.
        if (lastBar && section.fill.contains(drum)) continue;
        WriteDrum(drum, song_.PatternBar(pattern, bar), barBeat);
      }
      if (lastBar) {
        for (const auto& [drum, pattern] : section.fill) {
          WriteDrum(drum, song_.PatternBar(pattern, 0), barBeat);
        }
      }
      // Downbeat hits are added on top of the patterns in the first bar and replace nothing.
      if (bar == 0) {
        for (const auto& [drum, pattern] : section.downbeat) {
          WriteDrum(drum, song_.PatternBar(pattern, 0), barBeat);
        }
      }
    }
  }

  std::vector<PartNotes> out;
  for (auto& [name, part] : parts_) {
    if (!part.notes.empty()) out.push_back(std::move(part));
  }
  return out;
}

void Composer::WriteMelody(const std::string& part, const std::vector<MelodyNote>& notes) {
  const Song::Part& settings = song_.parts.at(part);
  for (const MelodyNote& note : notes) {
    Play(parts_.at(part), song_.scale.Midi(note.degree), note.beat, note.beats, settings.gate,
         note.velocity, true);
  }
}

void Composer::WriteBass(const std::string& part, const std::string& pattern, const Chord& chord,
                         const Chord& next, double barBeat) {
  const Song::Part& settings = song_.parts.at(part);
  // The bass works in scale degrees, so the range's low MIDI note is first turned into one. Both
  // roots are then the lowest fitting ones, within an octave above it.
  const int lowest = song_.scale.DegreeAtOrAbove(settings.low);
  const int root = RootAtOrAbove(chord, lowest);
  const int nextRoot = RootAtOrAbove(next, lowest);
  for (size_t step = 0; step < pattern.size(); ++step) {
    const char letter = pattern[step];
    int degree = 0;
    switch (letter) {
      case 'R':
      case 'r':
        degree = root;
        break;
      case 'O':
      case 'o':
        // Offsets count scale degrees, not semitones: 7 is an octave, 4 a fifth and 2 a third.
        degree = root + 7;
        break;
      case '5':
        degree = root + 4;
        break;
      case '3':
        degree = root + 2;
        break;
      case 'A':
        // A scale step into the next bar's root from the side nearer this root, unless that
        // step is this root itself, which would just repeat it.
        degree = nextRoot > root ? nextRoot - 1 : nextRoot + 1;
        // With root 10 and next root 11, the step from below is 10 again, so the approach comes
        // from above at 12.
        if (degree == root) degree = nextRoot + (nextRoot > root ? 1 : -1);
        break;
      case '.':
      case '-':
        // Holds were already counted by HeldSteps when their note was written, so they are skipped
        // just like rests.
        continue;
      default:
        throw std::runtime_error("bass pattern: unknown letter '" + std::string(1, letter) + "'");
    }
    // Digits are not lower case, so '5' and '3' play at the louder level.
    const float velocity = std::islower(static_cast<unsigned char>(letter)) ? 0.7f : 0.95f;
    const double beat = barBeat + static_cast<double>(step) / song_.stepsPerBeat;
    const auto beats = static_cast<float>(HeldSteps(pattern, step)) / song_.stepsPerBeat;
    Play(parts_.at(part), song_.scale.Midi(degree), beat, beats, settings.gate, velocity, true);
  }
}

void Composer::WriteComp(const std::string& part, const std::string& pattern, const Chord& chord,
                         double barBeat) {
  const Song::Part& settings = song_.parts.at(part);
  // Chosen once per bar, so all the chords and single tones in the pattern share one inversion.
  // The call also updates lastVoicing_, even if the pattern is all rests.
  std::vector<int> voicing = Voicing(part, chord);
  std::vector<int> arpeggio = voicing;
  // Voicings hold MIDI notes, so an octave is 12 here. For a three-note chord the digits 0 to 2
  // pick its tones from the voicing and 3 repeats the first an octave up.
  arpeggio.push_back(voicing.front() + 12);
  for (size_t step = 0; step < pattern.size(); ++step) {
    const char letter = pattern[step];
    if (letter == '.' || letter == '-') continue;
    const double beat = barBeat + static_cast<double>(step) / song_.stepsPerBeat;
    const auto beats = static_cast<float>(HeldSteps(pattern, step)) / song_.stepsPerBeat;
    if (letter == 'x' || letter == 'X') {
      // Chord tones split the level so a chord is not louder than a single note.
      const float velocity = (letter == 'X' ? 1.0f : 0.8f) / std::sqrt(voicing.size());
      for (const int midi : voicing) {
        Play(parts_.at(part), midi, beat, beats, settings.gate, velocity, true);
      }
    } else if (letter >= '0' && letter <= '9') {
      const auto index = static_cast<size_t>(letter - '0');
      if (index >= arpeggio.size()) {
        throw std::runtime_error("comp pattern: chord tone " + std::string(1, letter) +
                                 " is out of range");
      }
      Play(parts_.at(part), arpeggio[index], beat, beats, settings.gate, 0.8f, true);
    } else {
      throw std::runtime_error("comp pattern: unknown letter '" + std::string(1, letter) + "'");
    }
  }
}

void Composer::WriteDrum(const std::string& drum, const std::string& pattern, double barBeat) {
  const Song::Drum& settings = song_.kit.at(drum);
  for (size_t step = 0; step < pattern.size(); ++step) {
    const float velocity = DrumVelocity(pattern[step]);
    // Rests leave before the random draw below, so they do not shift the velocities of later hits.
    if (velocity <= 0.0f) continue;
    const double beat = barBeat + static_cast<double>(step) / song_.stepsPerBeat;
    // Drums vary in loudness but pass false for humanised, which keeps them exactly on the beat
    // grid.
    Play(parts_.at("kit." + drum), settings.midi, beat, 1.0f / song_.stepsPerBeat, 1.0f,
         velocity * random_.Range(0.92f, 1.0f), false);
  }
}

std::vector<int> Composer::Voicing(const std::string& part, const Chord& chord) {
  // Tries every inversion in the part's range and keeps the one closest to the previous chord,
  // the voice leading a keyboard player would use.
  const Song::Part& settings = song_.parts.at(part);
  const std::vector<int> tones = chord.Tones();
  const int lowest = song_.scale.DegreeAtOrAbove(settings.low);
  // Empty the first time a part is voiced. This refers to the map entry itself, so the new voicing
  // must not be stored until the comparisons are done.
  const std::vector<int>& previous = lastVoicing_[part];
  const double centre = (settings.low + settings.high) / 2.0;
  std::vector<int> best;
  double bestCost = std::numeric_limits<double>::max();
  for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
    std::vector<int> degrees;
    for (size_t i = 0; i < tones.size(); ++i) {
      const size_t index = (inversion + i) % tones.size();
      // Tones before the inversion point move up an octave: 0, 2, 4 in inversion 1 becomes 2, 4,
      // 7.
      degrees.push_back(tones[index] + (index < inversion ? 7 : 0));
    }
    // RootAtOrAbove reads only the root, so a temporary chord rooted on the bottom tone finds that
    // tone's lowest place in the range. The other tones then shift by the same amount.
    const int bottom = RootAtOrAbove(Chord{FloorMod(degrees.front(), 7), false}, lowest);
    std::vector<int> midi;
    for (const int degree : degrees)
      midi.push_back(song_.scale.Midi(degree - degrees.front() + bottom));
    if (midi.back() > settings.high) continue;
    double cost = 0.0;
    // The cost is the total movement in semitones: from 60, 64, 67 to 60, 65, 69 it is 0 + 1 + 2 =
    // 3. Without a previous chord of the same size, the voicing whose average lies nearest the
    // middle of the range wins.
    if (previous.size() == midi.size()) {
      for (size_t i = 0; i < midi.size(); ++i) cost += std::abs(midi[i] - previous[i]);
    } else {
      double sum = 0.0;
      for (const int note : midi) sum += note;
      cost = std::fabs(sum / static_cast<double>(midi.size()) - centre);
    }
    // The strict comparison lets the earlier inversion win a tie.
    if (cost < bestCost) {
      bestCost = cost;
      best = midi;
    }
  }
  if (best.empty()) throw std::runtime_error(part + ": the range is too narrow for its chords");
  lastVoicing_[part] = best;
  return best;
}

void Composer::Play(PartNotes& out, int midi, double beat, float beats, float articulation,
                    float velocity, bool humanised) {
  Note note;
  note.start = Seconds(beat);
  // With humanise at 0 no random number is drawn here, so the generator's sequence is left for the
  // drum velocities. The offset is added in seconds, not beats.
  if (humanised && song_.humanise > 0.0f) {
    note.start += song_.humanise * random_.NextSigned();
  }
  note.hz = MidiToHz(static_cast<float>(midi));
  // One beat of 0.5 s with an articulation of 0.9 sounds for 0.45 s.
  note.gate = static_cast<float>(beats * song_.BeatSeconds()) * articulation;
  note.velocity = velocity;
  // Seeds count up from 1 in writing order, so inserting a note changes the seeds of those written
  // after it.
  note.seed = noteSeed_++;
  out.notes.push_back(note);
}

double Composer::Seconds(double beat) const {
  // Swing delays every second step, the lilt of a shuffle.
  const double step = beat * song_.stepsPerBeat;
  double seconds = beat * song_.BeatSeconds();
  // Notes between steps are not delayed. At 4 steps per beat, 0.5 s beats and swing 0.2, beat 0.25
  // is step 1 and moves from 0.125 s to 0.15 s.
  if (step == std::floor(step) && static_cast<long long>(step) % 2 == 1) {
    seconds += song_.swing * song_.BeatSeconds() / song_.stepsPerBeat;
  }
  return seconds;
}

}  // namespace synth
