/*
 * Turns the JSON description of an instrument into a Patch and throws on values it can't accept.
 * Patch::FromJson reads the top level and hands oscillators, envelopes and the filter to the
 * helpers, each of which wraps its own object in JsonFields. The context string grows with the
 * nesting, so an error names the place it came from. In each object RejectUnknown must follow the
 * last read, since the reads are what make a key known.
 */
#include "patch.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "json_fields.h"

namespace synth {

namespace {

// The settings come in holding the caller's defaults, so a partial envelope changes just the
// fields it names. The amp and filter envelopes start from different defaults this way.
Envelope::Settings ReadEnvelope(const nlohmann::json& json, const std::string& context,
                                Envelope::Settings settings) {
  JsonFields fields(json, context);
  settings.attack = fields.Float("attack", settings.attack);
  settings.decay = fields.Float("decay", settings.decay);
  settings.sustain = fields.Float("sustain", settings.sustain);
  settings.release = fields.Float("release", settings.release);
  fields.RejectUnknown();
  return settings;
}

Patch::Source ReadSource(const nlohmann::json& json, const std::string& context) {
  JsonFields fields(json, context);
  Patch::Source source;
  source.wave = ParseWaveform(fields.String("wave", "sine"));
  source.semitones = fields.Float("semitones", 0.0f);
  source.cents = fields.Float("cents", 0.0f);
  source.level = fields.Float("level", 1.0f);
  source.width = fields.Float("width", 0.5f);
  source.fmRatio = fields.Float("fmRatio", 0.0f);
  source.fmIndex = fields.Float("fmIndex", 0.0f);
  source.fmDecay = fields.Float("fmDecay", 0.0f);
  fields.RejectUnknown();
  // At a width of 0 or 1 a square would never switch level. The check applies to every waveform,
  // even those that don't use the width.
  if (source.width <= 0.0f || source.width >= 1.0f) {
    throw std::runtime_error(context + ": width must be between 0 and 1");
  }
  return source;
}

Patch::Tone ReadTone(const nlohmann::json& json, const std::string& context) {
  JsonFields fields(json, context);
  Patch::Tone tone;
  // The presence of a filter object is what switches the filter on; an empty object enables it
  // with the default cutoff.
  tone.enabled = true;
  tone.mode = Filter::ParseMode(fields.String("mode", "lowpass"));
  tone.hz = fields.Float("hz", tone.hz);
  tone.q = fields.Float("q", tone.q);
  tone.keyTrack = fields.Float("keyTrack", 0.0f);
  tone.envOctaves = fields.Float("envOctaves", 0.0f);
  if (const nlohmann::json* env = fields.Optional("envelope")) {
    tone.envelope = ReadEnvelope(*env, context + ".envelope", tone.envelope);
  }
  fields.RejectUnknown();
  return tone;
}

}  // namespace

Patch Patch::FromJson(const nlohmann::json& json, const std::string& context) {
  JsonFields fields(json, context);
  Patch patch;
  if (const nlohmann::json* sources = fields.Optional("sources")) {
    if (!sources->is_array()) throw std::runtime_error(context + ": 'sources' must be an array");
    for (const nlohmann::json& source : *sources) {
      // All sources share one context, so an error here doesn't tell which element of the array
      // failed.
      patch.sources.push_back(ReadSource(source, context + ".sources"));
    }
  }
  patch.noise = fields.Float("noise", 0.0f);
  if (const nlohmann::json* amp = fields.Optional("amp")) {
    patch.amp = ReadEnvelope(*amp, context + ".amp", patch.amp);
  }
  if (const nlohmann::json* filter = fields.Optional("filter")) {
    patch.filter = ReadTone(*filter, context + ".filter");
  }
  if (const nlohmann::json* pitch = fields.Optional("pitch")) {
    JsonFields pitchFields(*pitch, context + ".pitch");
    patch.pitchSemitones = pitchFields.Float("semitones", 0.0f);
    patch.pitchTime = pitchFields.Float("time", patch.pitchTime);
    pitchFields.RejectUnknown();
  }
  if (const nlohmann::json* vibrato = fields.Optional("vibrato")) {
    JsonFields vibratoFields(*vibrato, context + ".vibrato");
    // A vibrato object without a rate gets 5.5 Hz, but its depth stays 0 until cents is given.
    patch.vibratoHz = vibratoFields.Float("hz", 5.5f);
    patch.vibratoCents = vibratoFields.Float("cents", 0.0f);
    patch.vibratoDelay = vibratoFields.Float("delay", 0.0f);
    vibratoFields.RejectUnknown();
  }
  patch.drive = fields.Float("drive", 0.0f);
  patch.gain = fields.Float("gain", 1.0f);
  fields.RejectUnknown();
  // An empty sources array is fine as long as noise is above 0, as in a pure noise drum.
  if (patch.sources.empty() && patch.noise <= 0.0f) {
    throw std::runtime_error(context + ": a patch needs sources or noise");
  }
  // This is the settling time constant, and it is checked even when the patch has no pitch object,
  // where the default of 0.03 passes.
  if (patch.pitchTime <= 0.0f) throw std::runtime_error(context + ": pitch.time must be > 0");
  return patch;
}

}  // namespace synth
