/*
 * Turns a composed song into one looping clip: the composer yields notes per part, each note is
 * rendered through its part's patch, and the mixer sums them before the clip is levelled.
 */
#include "song_renderer.h"

#include <cmath>
#include <map>
#include <tuple>

#include "composer.h"
#include "mixer.h"
#include "voice.h"

namespace synth {

Clip RenderSong(const Song& song, const PatchLibrary& library) {
  const auto sampleRate = static_cast<float>(song.sampleRate);
  const double seconds = song.TotalBars() * song.beatsPerBar * song.BeatSeconds();
  // Eight bars of four beats at 120 beats per minute last 16 seconds, so 352800 samples at 22050
  // Hz.
  Mixer mixer(sampleRate, static_cast<size_t>(std::llround(seconds * sampleRate)));

  // Songs repeat themselves, so each distinct note is rendered once and reused.
  std::map<std::tuple<std::string, float, float>, std::vector<float>> rendered;
  for (const PartNotes& part : Composer(song).Compose()) {
    const Patch& patch = library.Get(part.instrument);
    for (const Note& note : part.notes) {
      // Velocity stays out of the key because it is only applied as gain in Add.
      const auto key = std::make_tuple(part.instrument, note.hz, note.gate);
      auto it = rendered.find(key);
      if (it == rendered.end())
        it = rendered.emplace(key, RenderVoice(patch, note, sampleRate)).first;
      mixer.Add(it->second, note.start, part.level * note.velocity, part.reverb, part.echo);
    }
  }

  Clip clip(mixer.Mixdown(song.reverb, song.echo), sampleRate, true);
  clip.RemoveDc();
  clip.Normalise(song.peakDb, song.maxRmsDb);
  return clip;
}

}  // namespace synth
