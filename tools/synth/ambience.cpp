/*
 * Builds a looping background sound from a JSON description in two stages. FromJson validates the
 * description and makes the random choices for wobble phases, hits and events from one seeded
 * generator; Render then changes nothing in the object and gives each noise layer a seed derived
 * from the same number. RenderLayer makes a layer's source, filters it and applies its swell, and
 * Render mixes the layers, adds the shared reverb and sets the final loudness.
 */
#include "ambience.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "echo.h"
#include "json_fields.h"
#include "looped.h"
#include "mixer.h"
#include "prng.h"
#include "voice.h"

namespace synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// The cutoff is worked out once per this many samples, about every 1.5 ms at 22050 Hz, which
// spares a sine and a power for each sample.
constexpr size_t kSweepBlock = 32;

// Paul Kellet's economy pink filter: three leaky integrators approximating a -3 dB/octave tilt.
struct PinkTint {
  float b0 = 0.0f;
  float b1 = 0.0f;
  float b2 = 0.0f;
  float Process(float white) {
    // The nearer the first factor is to one, the longer the integrator remembers: b0 carries the
    // slow movement, b2 the fast.
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
  }
};

// A leaky integrator: the rumble of brown noise, leaking so it cannot drift away.
struct BrownTint {
  float state = 0.0f;
  float Process(float white) {
    // Dividing by 1.02 is the leak. For input within -1 to 1 the state stays within that range
    // too, since 1 maps to (1 + 0.02) / 1.02 = 1.
    state = (state + 0.02f * white) / 1.02f;
    return state * 3.5f;
  }
};

// Velocity of a pattern step, from accent to rest. Any other character throws, so ReadPattern
// strips its spacing characters first.
float Letter(char letter) {
  switch (letter) {
    case 'X':
      return 1.0f;
    case 'x':
      return 0.75f;
    case 'o':
      return 0.4f;
    case '.':
      return 0.0f;
    default:
      throw std::runtime_error("pattern: unknown letter '" + std::string(1, letter) + "'");
  }
}

// Hits on a step pattern that repeats a whole number of times per loop, so it lines up at the
// seam.
std::vector<Note> ReadPattern(JsonFields& layer, float seconds, Prng& random) {
  std::string pattern;
  for (const char c : layer.String("pattern", "")) {
    if (c != ' ' && c != '|') pattern.push_back(c);
  }
  const int repeats = layer.Int("repeats", 1);
  const float hz = MidiToHz(layer.Float("midi", 48.0f));
  const float chance = layer.Float("chance", 1.0f);
  const float gate = layer.Float("gate", 0.1f);
  // Also guards the division below, which would otherwise be by zero.
  if (pattern.empty() || repeats < 1) {
    throw std::runtime_error(layer.Context() + ": needs a pattern and repeats >= 1");
  }
  const auto steps = static_cast<double>(pattern.size());
  // "X..x" with repeats 2 in an 8 second loop has steps of 8 / (2 * 4) = 1 second; the second 'x'
  // starts at (1 * 4 + 3) * 1 = 7 seconds.
  const double stepSeconds = seconds / (repeats * steps);
  std::vector<Note> notes;
  for (int r = 0; r < repeats; ++r) {
    for (size_t s = 0; s < pattern.size(); ++s) {
      const float velocity = Letter(pattern[s]);
      // Rests are tested first and draw no random number, so adding a rest moves the timing but
      // not the sequence of draws.
      if (velocity <= 0.0f || random.NextFloat() >= chance) continue;
      Note note;
      note.start = (r * steps + static_cast<double>(s)) * stepSeconds;
      note.hz = hz;
      note.gate = gate;
      note.velocity = velocity * random.Range(0.85f, 1.0f);
      notes.push_back(note);
    }
  }
  return notes;
}

// A number of events at random times and pitches anywhere in the loop.
std::vector<Note> ReadScatter(JsonFields& layer, float seconds, Prng& random) {
  const int count = layer.Int("scatter", 8);
  const auto [low, high] = layer.Range("midi", {48.0f, 72.0f});
  const auto [quiet, loud] = layer.Range("velocity", {0.5f, 1.0f});
  const float gate = layer.Float("gate", 0.1f);
  std::vector<Note> notes;
  for (int n = 0; n < count; ++n) {
    Note note;
    note.start = random.NextFloat() * seconds;
    // Rounding keeps the pitches on whole semitones, and also makes them repeat, which lets
    // RenderLayer reuse voices.
    note.hz = MidiToHz(std::round(random.Range(low, high)));
    note.gate = gate;
    note.velocity = random.Range(quiet, loud);
    note.seed = random.NextU32();
    notes.push_back(note);
  }
  return notes;
}

}  // namespace

Ambience Ambience::FromJson(const nlohmann::json& json, const PatchLibrary& library,
                            const std::string& name) {
  JsonFields fields(json, name);
  fields.String("kind", "");
  Ambience ambience;
  ambience.sampleRate_ = static_cast<float>(fields.Int("sampleRate", 22050));
  ambience.seconds_ = fields.Float("seconds", ambience.seconds_);
  ambience.peakDb_ = fields.Float("peakDb", ambience.peakDb_);
  ambience.maxRmsDb_ = fields.Float("maxRmsDb", ambience.maxRmsDb_);
  ambience.seed_ = static_cast<uint32_t>(fields.Int("seed", 1));
  if (ambience.sampleRate_ < 8000.0f || ambience.seconds_ <= 0.0f) {
    throw std::runtime_error(name + ": sampleRate and seconds must be positive");
  }
  if (const nlohmann::json* reverb = fields.Optional("reverb")) {
    JsonFields reverbFields(*reverb, name + ".reverb");
    ambience.reverb_.room = reverbFields.Float("room", ambience.reverb_.room);
    ambience.reverb_.damp = reverbFields.Float("damp", ambience.reverb_.damp);
    reverbFields.RejectUnknown();
  }
  // All draws below come from this one generator in reading order, so the same JSON gives the same
  // bed. Adding a wobble or moving a layer changes the phases and notes of whatever is read after
  // it.
  Prng random(ambience.seed_);
  const auto readWobbles = [&random](const nlohmann::json* json, const std::string& context) {
    std::vector<Wobble> wobbles;
    if (!json) return wobbles;
    for (const nlohmann::json& entry : *json) {
      // Cycles must be an integer: 2.5 cycles would leave the sine half a turn off at the seam.
      if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() ||
          !entry[1].is_number()) {
        throw std::runtime_error(context + ": each entry is [whole cycles per loop, depth]");
      }
      // The random phase is a fraction of a cycle and keeps wobbles of equal speed from moving
      // together.
      wobbles.push_back({entry[0].get<int>(), entry[1].get<float>(), random.NextFloat()});
    }
    return wobbles;
  };

  const nlohmann::json& layers = fields.Required("layers");
  if (!layers.is_array() || layers.empty()) {
    throw std::runtime_error(name + ": 'layers' must be a non-empty array");
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string context = name + ".layers[" + std::to_string(i) + "]";
    JsonFields layerFields(layers[i], context);
    Layer layer;
    layer.level = layerFields.Float("level", 1.0f);
    layer.reverb = layerFields.Float("reverb", 0.0f);
    layer.swell = readWobbles(layerFields.Optional("swell"), context + ".swell");
    if (const nlohmann::json* filter = layerFields.Optional("filter")) {
      JsonFields filterFields(*filter, context + ".filter");
      Sweep sweep;
      sweep.mode = Filter::ParseMode(filterFields.String("mode", "lowpass"));
      sweep.hz = filterFields.Float("hz", sweep.hz);
      sweep.q = filterFields.Float("q", sweep.q);
      sweep.wobbles = readWobbles(filterFields.Optional("sweep"), context + ".filter.sweep");
      filterFields.RejectUnknown();
      layer.filter = sweep;
    }

    // Noise is looked for first, then a pattern, then a scatter. A layer ends up with either a
    // noise colour or a patch, and RenderLayer relies on that when it uses the patch without a
    // check.
    if (layerFields.Has("noise")) {
      const std::string colour = layerFields.String("noise", "white");
      if (colour == "white") {
        layer.noise = NoiseColour::kWhite;
      } else if (colour == "pink") {
        layer.noise = NoiseColour::kPink;
      } else if (colour == "brown") {
        layer.noise = NoiseColour::kBrown;
      } else {
        throw std::runtime_error(context + ": unknown noise colour '" + colour + "'");
      }
    } else {
      layer.patch = library.Resolve(layerFields);
      if (layerFields.Has("pattern")) {
        layer.notes = ReadPattern(layerFields, ambience.seconds_, random);
      } else if (layerFields.Has("scatter")) {
        layer.notes = ReadScatter(layerFields, ambience.seconds_, random);
      } else {
        throw std::runtime_error(context + ": a layer needs noise, a pattern or a scatter");
      }
    }
    // Comes after the branches because the fields a layer may have depend on its kind of source.
    layerFields.RejectUnknown();
    ambience.layers_.push_back(std::move(layer));
  }
  fields.RejectUnknown();
  return ambience;
}

// Returns one loop of the layer without its level or reverb, which Render applies. The seed
// matters to noise only; notes had their random choices made in FromJson.
std::vector<float> Ambience::RenderLayer(const Layer& layer, size_t length, uint64_t seed) const {
  std::vector<float> samples;
  if (layer.noise) {
    // The noise is one loop long, so its colouring filters see a periodic signal too.
    Prng random(seed);
    samples.resize(length);
    for (float& sample : samples) sample = random.NextSigned();
    if (*layer.noise == NoiseColour::kPink) {
      PinkTint tint;
      ProcessLooped(samples, tint);
    } else if (*layer.noise == NoiseColour::kBrown) {
      BrownTint tint;
      ProcessLooped(samples, tint);
    }
  } else {
    Mixer mixer(sampleRate_, length);
    // Voices already rendered, by pitch and gate. The hits of a pattern share both, so a pattern
    // renders a single voice however many hits it has.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : layer.notes) {
      auto it = rendered.find({note.hz, note.gate});
      if (it == rendered.end()) {
        it = rendered
                 .emplace(std::make_pair(note.hz, note.gate),
                          RenderVoice(*layer.patch, note, sampleRate_))
                 .first;
      }
      mixer.Add(it->second, note.start, note.velocity, 0.0f, 0.0f);
    }
    // Default effect settings and zero sends: reverb is added once, in Render, over all layers.
    samples = mixer.Mixdown(Reverb::Settings{}, Echo::Settings{});
  }

  if (layer.filter) {
    struct SweptFilter {
      const Sweep& sweep;
      Filter filter;
      size_t length;
      size_t position = 0;
      float Process(float input) {
        // True at position 0, so the cutoff is set before the first sample goes through.
        if (position % kSweepBlock == 0) {
          float octaves = 0.0f;
          for (const Wobble& wobble : sweep.wobbles) {
            octaves += wobble.depth * std::sin(Phase(wobble, position, length));
          }
          // Depth counts in octaves: around 1000 Hz, a single wobble of depth 1 swings between 500
          // and 2000 Hz.
          filter.SetCutoff(sweep.hz * std::exp2(octaves), sweep.q);
        }
        // Starts over at the loop's end, so a further pass over the samples meets the same sweep.
        if (++position == length) position = 0;
        return filter.Process(input);
      }
    };
    SweptFilter swept{*layer.filter, Filter(layer.filter->mode, sampleRate_), length};
    ProcessLooped(samples, swept);
  }
  if (!layer.swell.empty()) {
    for (size_t n = 0; n < length; ++n) {
      float gain = 1.0f;
      for (const Wobble& wobble : layer.swell) {
        gain += wobble.depth * std::sin(Phase(wobble, n, length));
      }
      // Depths of 0.6 and 0.7 can meet at 1 - 1.3 = -0.3; the floor turns that into silence
      // instead of an inverted signal.
      samples[n] *= std::max(gain, 0.0f);
    }
  }
  return samples;
}

float Ambience::Phase(const Wobble& wobble, size_t position, size_t length) {
  // The sum is in cycles before it becomes radians: 3 cycles, halfway through, with phase 0.25 is
  // 1.75 turns. A full loop adds whole turns only, so the sine meets its own start.
  return kTwoPi * (static_cast<float>(wobble.cycles) * static_cast<float>(position) /
                       static_cast<float>(length) +
                   wobble.phase);
}

Clip Ambience::Render() const {
  const auto length = static_cast<size_t>(std::llround(seconds_ * sampleRate_));
  Mixer mixer(sampleRate_, length);
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = layers_[i];
    // Each layer gets its own seed, 1000003 and 1000004 for the first two at seed 1, so two noise
    // layers do not carry identical noise. The product is 64 bits wide and cannot overflow.
    mixer.Add(RenderLayer(layer, length, seed_ * 1000003ull + i), 0.0, layer.level, layer.reverb,
              0.0f);
  }
  Clip clip(mixer.Mixdown(reverb_, Echo::Settings{}), sampleRate_, true);
  // The offset goes first, since removing it shifts the peaks that the level is set by.
  clip.RemoveDc();
  clip.Normalise(peakDb_, maxRmsDb_);
  return clip;
}

}  // namespace synth
