/*
 * Builds one-shot sound effects from JSON and renders them to clips. FromJson reads the global
 * settings, then each layer's patch, mix levels and notes, which are listed singly, scattered at
 * random from a seed, or both. Render plays every note of every layer into one mixer, then trims,
 * limits, fades and levels the result. The seeds are fixed while loading, so each render hands the
 * same notes to the voices.
 */
#include "sound_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "json_fields.h"
#include "mixer.h"
#include "prng.h"
#include "voice.h"

namespace synth {

namespace {

// At 44100 Hz the fades last about 88 samples in and 882 out, against 13230 for a cut sound.
constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.02f;
// Cutting a sound that is still ringing needs a gentler fade than ending one that died away.
constexpr float kCutFadeOutSeconds = 0.3f;
constexpr float kTailFloorDb = 60.0f;

// A pitch given as "midi" or "hz" (or "toMidi"/"toHz" for a glide target).
float ReadPitch(JsonFields& fields, const char* midiKey, const char* hzKey, float fallback) {
  // The MIDI key wins when it is present, and the Hz key is then not read. In standard tuning note
  // 69 is 440 Hz.
  if (fields.Has(midiKey)) return MidiToHz(fields.Float(midiKey, 69.0f));
  return fields.Float(hzKey, fallback);
}

// A target pitch left at 0 means no glide, which is how RenderVoice reads it. The caller supplies
// the seed, which sets the note's noise and oscillator start phases.
Note ReadNote(const nlohmann::json& json, const std::string& context, uint32_t seed) {
  JsonFields fields(json, context);
  Note note;
  note.start = fields.Float("at", 0.0f);
  note.hz = ReadPitch(fields, "midi", "hz", 440.0f);
  note.glideToHz = ReadPitch(fields, "toMidi", "toHz", 0.0f);
  note.glideSeconds = fields.Float("glide", 0.0f);
  note.glideCurve = fields.Float("curve", 1.0f);
  note.gate = fields.Float("gate", 0.1f);
  note.velocity = fields.Float("velocity", 1.0f);
  note.seed = seed;
  fields.RejectUnknown();
  return note;
}

// Random hits spread over a time span, denser at the start when curve is above 1.
std::vector<Note> ReadScatter(const nlohmann::json& json, const std::string& context) {
  JsonFields fields(json, context);
  const int count = fields.Int("count", 10);
  const float from = fields.Float("from", 0.0f);
  const float to = fields.Float("to", 1.0f);
  const float curve = fields.Float("curve", 1.0f);
  // Pitch is scaled by the ratio of the two ends, so a draw of 0.5 between 200 and 2000 Hz gives
  // about 632 Hz.
  const auto [lowHz, highHz] = fields.Range("hz", {200.0f, 2000.0f});
  const auto [quiet, loud] = fields.Range("velocity", {0.5f, 1.0f});
  const float gate = fields.Float("gate", 0.02f);
  Prng random(static_cast<uint64_t>(fields.Int("seed", 1)));
  fields.RejectUnknown();
  std::vector<Note> notes;
  // Each hit takes its start, pitch, velocity and seed from the same generator in that order.
  // Reordering or adding a draw changes all the hits of existing effects.
  for (int i = 0; i < count; ++i) {
    Note note;
    // With curve 2, a draw of 0.5 becomes 0.25, so half of the hits fall in the first quarter of
    // the span.
    note.start = from + (to - from) * std::pow(random.NextFloat(), curve);
    // Spread evenly in pitch rather than in Hz.
    note.hz = lowHz * std::pow(highHz / lowHz, random.NextFloat());
    note.velocity = random.Range(quiet, loud);
    note.gate = gate;
    note.seed = random.NextU32();
    notes.push_back(note);
  }
  // A count of zero or less gives an empty list, which FromJson refuses if the layer has no other
  // notes.
  return notes;
}

}  // namespace

SoundEffect SoundEffect::FromJson(const nlohmann::json& json, const PatchLibrary& library,
                                  const std::string& name) {
  JsonFields fields(json, name);
  fields.String("kind", "");
  SoundEffect effect;
  effect.sampleRate_ = static_cast<float>(fields.Int("sampleRate", 44100));
  effect.peakDb_ = fields.Float("peakDb", effect.peakDb_);
  effect.maxRmsDb_ = fields.Float("maxRmsDb", effect.maxRmsDb_);
  // The default of 4 seconds equals the longest one-shot CheckSounds accepts, so raising it in an
  // effect can make its file fail there.
  effect.maxSeconds_ = fields.Float("maxSeconds", effect.maxSeconds_);
  if (effect.sampleRate_ < 8000.0f || effect.maxSeconds_ <= 0.0f) {
    throw std::runtime_error(name + ": sampleRate and maxSeconds must be positive");
  }
  if (const nlohmann::json* reverb = fields.Optional("reverb")) {
    JsonFields reverbFields(*reverb, name + ".reverb");
    effect.reverb_.room = reverbFields.Float("room", effect.reverb_.room);
    effect.reverb_.damp = reverbFields.Float("damp", effect.reverb_.damp);
    reverbFields.RejectUnknown();
  }
  if (const nlohmann::json* echo = fields.Optional("echo")) {
    JsonFields echoFields(*echo, name + ".echo");
    // An echo object without "seconds" gets 0.2 here, while the other fields fall back to the
    // defaults of the settings struct.
    effect.echo_.seconds = echoFields.Float("seconds", 0.2f);
    effect.echo_.feedback = echoFields.Float("feedback", effect.echo_.feedback);
    echoFields.RejectUnknown();
  }
  const nlohmann::json& layers = fields.Required("layers");
  if (!layers.is_array() || layers.empty()) {
    throw std::runtime_error(name + ": 'layers' must be a non-empty array");
  }
  // Listed notes are numbered across all layers, so inserting one early changes the seed, and with
  // it the noise and start phases, of those that follow. Scattered hits do not advance this
  // counter.
  uint32_t seed = 1;
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string context = name + ".layers[" + std::to_string(i) + "]";
    JsonFields layerFields(layers[i], context);
    Layer layer;
    layer.patch = library.Resolve(layerFields);
    layer.level = layerFields.Float("level", 1.0f);
    layer.reverb = layerFields.Float("reverb", 0.0f);
    layer.echo = layerFields.Float("echo", 0.0f);
    if (const nlohmann::json* notes = layerFields.Optional("notes")) {
      for (const nlohmann::json& note : *notes) {
        layer.notes.push_back(ReadNote(note, context + ".notes", seed++));
      }
    }
    if (const nlohmann::json* scatter = layerFields.Optional("scatter")) {
      const std::vector<Note> hits = ReadScatter(*scatter, context + ".scatter");
      layer.notes.insert(layer.notes.end(), hits.begin(), hits.end());
    }
    layerFields.RejectUnknown();
    // Scattered hits are appended to listed notes, so a layer may use either or both, but not
    // neither.
    if (layer.notes.empty()) throw std::runtime_error(context + ": no notes");
    effect.layers_.push_back(std::move(layer));
  }
  fields.RejectUnknown();
  return effect;
}

Clip SoundEffect::Render() const {
  Mixer mixer(sampleRate_, 0);
  for (const Layer& layer : layers_) {
    for (const Note& note : layer.notes) {
      mixer.Add(RenderVoice(layer.patch, note, sampleRate_), note.start,
                layer.level * note.velocity, layer.reverb, layer.echo);
    }
  }
  Clip clip(mixer.Mixdown(reverb_, echo_), sampleRate_, false);
  // The order matters. The offset goes first, since removing it after the fades would move the
  // faded edges away from zero. The fades follow the length limit so that they act on the final
  // end, and levelling comes last so that it measures the clip as it will be heard.
  clip.RemoveDc();
  clip.TrimTail(kTailFloorDb);
  const bool cut = clip.LimitLength(maxSeconds_);
  clip.FadeEdges(kFadeInSeconds, cut ? kCutFadeOutSeconds : kFadeOutSeconds);
  clip.Normalise(peakDb_, maxRmsDb_);
  return clip;
}

}  // namespace synth
