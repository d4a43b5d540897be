#include "melody_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace synth {

namespace {

// The nearest chord tone, searching first in the direction the line is moving.
int SnapToChord(int degree, const Chord& chord, int direction) {
  if (chord.Contains(degree)) return degree;
  const int first = direction < 0 ? -1 : 1;
  for (int distance = 1; distance < 4; ++distance) {
    if (chord.Contains(degree + first * distance)) return degree + first * distance;
    if (chord.Contains(degree - first * distance)) return degree - first * distance;
  }
  return degree;
}

}  // namespace

MelodyWriter::MelodyWriter(const Song& song, const Song::Part& part, uint32_t seed)
    : song_(song),
      lowDegree_(song.scale.DegreeAtOrAbove(part.low)),
      highDegree_(song.scale.DegreeAtOrAbove(part.high + 1) - 1),
      anchor_((lowDegree_ + highDegree_) / 2),
      random_(seed) {}

std::vector<MelodyNote> MelodyWriter::WriteBar(const Song::BarOp& op,
                                               const std::vector<Song::MotifNote>& motif,
                                               const Chord& chord, double barBeat) {
  if (op.kind == '-') return {};
  const auto barBeats = static_cast<float>(song_.beatsPerBar);
  std::vector<Song::MotifNote> shape;
  switch (op.kind) {
    case 'i':
      shape = motif;
      for (Song::MotifNote& note : shape) note.step = -note.step;
      break;
    case 'r':
      shape = Vary(motif);
      break;
    case 'e':
      shape = lastShape_.empty() ? motif : lastShape_;
      break;
    case 'c':
      // The first half of the motif, then a long note on the chord root: the phrase lands.
      for (Song::MotifNote note : motif) {
        if (note.beat >= barBeats / 2) break;
        note.beats = std::min(note.beats, barBeats / 2 - note.beat);
        shape.push_back(note);
      }
      break;
    default:
      shape = motif;
      break;
  }

  const int anchor = ChooseAnchor(shape, chord, op.shift);
  std::vector<MelodyNote> notes;
  int previous = anchor;
  for (const Song::MotifNote& note : shape) {
    int degree = anchor + note.step;
    if (IsStrong(note.beat, note.beats)) degree = SnapToChord(degree, chord, degree - previous);
    degree = Fit(degree);
    const bool downbeat = note.beat == 0.0f;
    const float accent = downbeat ? 1.0f : IsStrong(note.beat, note.beats) ? 0.9f : 0.78f;
    notes.push_back({barBeat + note.beat, note.beats, degree, accent * random_.Range(0.93f, 1.0f)});
    previous = degree;
  }
  if (op.kind == 'c') {
    int landing = previous;
    for (int distance = 0; distance < 4; ++distance) {
      if (FloorMod(previous - distance - chord.root, 7) == 0) {
        landing = previous - distance;
        break;
      }
      if (FloorMod(previous + distance - chord.root, 7) == 0) {
        landing = previous + distance;
        break;
      }
    }
    landing = Fit(landing);
    // Landing on the note already sounding is flat; step down onto it from above instead.
    if (!notes.empty() && notes.back().degree == landing) notes.back().degree = landing + 1;
    notes.push_back({barBeat + barBeats / 2, barBeats / 2, landing, 0.9f});
  } else {
    lastShape_ = shape;
  }
  anchor_ = anchor;
  return notes;
}

std::vector<MelodyNote> MelodyWriter::Shadow(const std::vector<MelodyNote>& lead,
                                             const Chord& chord, int interval) const {
  std::vector<MelodyNote> notes;
  const auto barBeats = static_cast<double>(song_.beatsPerBar);
  for (const MelodyNote& note : lead) {
    int degree = note.degree + interval;
    const double beatInBar = note.beat - std::floor(note.beat / barBeats) * barBeats;
    if (IsStrong(beatInBar, note.beats)) degree = SnapToChord(degree, chord, interval);
    notes.push_back({note.beat, note.beats, Fit(degree), note.velocity * 0.85f});
  }
  return notes;
}

std::vector<Song::MotifNote> MelodyWriter::Vary(std::vector<Song::MotifNote> shape) {
  // Either split a longer note into two (the second a neighbour tone) or nudge a later note
  // by a step; sometimes both. The rhythm stays recognisable, the bar does not repeat exactly.
  const auto pick = [this](size_t count) {
    return static_cast<size_t>(random_.NextU32() % static_cast<uint32_t>(count));
  };
  const int neighbour = random_.NextFloat() < 0.5f ? -1 : 1;
  const uint32_t choice = random_.NextU32() % 3;
  if (choice != 1) {
    std::vector<size_t> splittable;
    for (size_t i = 0; i < shape.size(); ++i) {
      if (shape[i].beats >= 1.0f) splittable.push_back(i);
    }
    if (!splittable.empty()) {
      const size_t i = splittable[pick(splittable.size())];
      const float half = shape[i].beats / 2;
      shape[i].beats = half;
      shape.insert(shape.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   {shape[i].beat + half, half, shape[i].step + neighbour});
    }
  }
  if (choice != 0 && shape.size() > 1) {
    shape[1 + pick(shape.size() - 1)].step += neighbour;
  }
  return shape;
}

int MelodyWriter::ChooseAnchor(const std::vector<Song::MotifNote>& shape, const Chord& chord,
                               int shift) const {
  // A third per shift, with a gentle pull back to the middle of the range so a line that
  // keeps stepping one way does not end up stuck at the edge of it.
  const int centre = (lowDegree_ + highDegree_) / 2;
  const int target = anchor_ + 2 * shift + (centre - anchor_) / 3;
  int best = target;
  int bestCost = std::numeric_limits<int>::max();
  for (int degree = lowDegree_ - 7; degree <= highDegree_ + 7; ++degree) {
    if (!chord.Contains(degree)) continue;
    int cost = 2 * std::abs(degree - target);
    for (const Song::MotifNote& note : shape) {
      const int d = degree + note.step;
      cost += 3 * (std::max(0, lowDegree_ - d) + std::max(0, d - highDegree_));
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = degree;
    }
  }
  return best;
}

bool MelodyWriter::IsStrong(double beatInBar, float beats) const {
  // Beats 1 and 3 in common time, the downbeat in triple time; long notes count as strong too.
  const int strongEvery = song_.beatsPerBar % 3 == 0 ? 3 : 2;
  const bool onStrongBeat =
      beatInBar == std::floor(beatInBar) && static_cast<int>(beatInBar) % strongEvery == 0;
  return onStrongBeat || beats >= 1.5f;
}

int MelodyWriter::Fit(int degree) const {
  while (degree > highDegree_) degree -= 7;
  while (degree < lowDegree_) degree += 7;
  return degree;
}

}  // namespace synth
