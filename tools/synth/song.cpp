/*
 * Reads a song score from JSON, checks it as a whole and answers questions about its bars.
 * Song::FromJson works in dependency order: timing first, then motifs, parts and kit, then the
 * sections that refer to them, then the form that lists sections. Pattern lengths are checked
 * last, once the bar size and all sections are known. TotalBars and PatternBar rely on those
 * checks and don't repeat them.
 */
#include "song.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "json_fields.h"

namespace synth {

namespace {

// Spaces and bar lines are there for the reader of a score; every remaining character counts as
// one step.
std::string Compact(const std::string& pattern) {
  std::string letters;
  for (const char c : pattern) {
    if (c != ' ' && c != '|') letters.push_back(c);
  }
  return letters;
}

std::vector<Song::MotifNote> ReadMotif(const nlohmann::json& json, const std::string& context) {
  // An empty motif is rejected here, so later code can count on at least one note.
  if (!json.is_array() || json.empty()) {
    throw std::runtime_error(context + ": a motif is a list of [beat, beats, step]");
  }
  std::vector<Song::MotifNote> motif;
  for (const nlohmann::json& note : json) {
    // Beats may be fractional, but the step must be written as an integer: 2 passes, 2.0 doesn't.
    if (!note.is_array() || note.size() != 3 || !note[0].is_number() || !note[1].is_number() ||
        !note[2].is_number_integer()) {
      throw std::runtime_error(context + ": each motif note is [beat, beats, step]");
    }
    motif.push_back({note[0].get<float>(), note[1].get<float>(), note[2].get<int>()});
  }
  return motif;
}

// Each letter makes one bar, and the signs directly after it add up to its shift: "m++" is one bar
// with shift 2. The minus sign is also a letter of its own, so spacing matters: "m-" is one bar
// shifted by -1, while "m -" is two bars.
std::vector<Song::BarOp> ReadPlan(const std::string& text, const std::string& context) {
  std::vector<Song::BarOp> plan;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (c == ' ' || c == '|') continue;
    if (std::string("mirec-").find(c) == std::string::npos) {
      throw std::runtime_error(context + ": unknown plan letter '" + std::string(1, c) + "'");
    }
    Song::BarOp op{c, 0};
    // A '-' bar takes no shift, which is why "--" reads as two such bars.
    while (i < text.size() && (text[i] == '+' || text[i] == '-') && c != '-') {
      op.shift += text[i++] == '+' ? 1 : -1;
    }
    plan.push_back(op);
  }
  if (plan.empty()) throw std::runtime_error(context + ": empty plan");
  return plan;
}

std::map<std::string, std::string> ReadPatterns(const nlohmann::json* json,
                                                const std::string& context) {
  std::map<std::string, std::string> patterns;
  // A null pointer means the key was absent, which gives no patterns and isn't an error.
  if (!json) return patterns;
  if (!json->is_object()) throw std::runtime_error(context + ": expected name: pattern pairs");
  for (const auto& item : json->items()) {
    if (!item.value().is_string()) {
      throw std::runtime_error(context + "." + item.key() + ": a pattern is a string");
    }
    patterns[item.key()] = item.value().get<std::string>();
  }
  return patterns;
}

Song::Role ParseRole(const std::string& role, const std::string& context) {
  if (role == "lead") return Song::Role::kLead;
  if (role == "harmony") return Song::Role::kHarmony;
  if (role == "bass") return Song::Role::kBass;
  if (role == "comp") return Song::Role::kComp;
  throw std::runtime_error(context + ": unknown role '" + role + "'");
}

Song::Part ReadPart(const nlohmann::json& json, const std::string& context) {
  JsonFields fields(json, context);
  Song::Part part;
  part.role = ParseRole(fields.String("role", "lead"), context);
  part.instrument = fields.String("instrument", "");
  part.level = fields.Float("level", part.level);
  part.reverb = fields.Float("reverb", 0.0f);
  part.echo = fields.Float("echo", 0.0f);
  // The limits are read as floats and lose any fraction in the casts below, before the width is
  // checked.
  const auto [low, high] = fields.Range("range", {60.0f, 84.0f});
  part.low = static_cast<int>(low);
  part.high = static_cast<int>(high);
  part.gate = fields.Float("gate", part.gate);
  part.follows = fields.String("follows", "");
  part.interval = fields.Int("interval", part.interval);
  fields.RejectUnknown();
  if (part.instrument.empty()) throw std::runtime_error(context + ": missing 'instrument'");
  // Exactly 12 semitones passes, such as 60 to 72.
  if (part.high - part.low < 12) throw std::runtime_error(context + ": range under an octave");
  if (part.role == Song::Role::kHarmony && part.follows.empty()) {
    throw std::runtime_error(context + ": a harmony part needs 'follows'");
  }
  return part;
}

}  // namespace

Song Song::FromJson(const nlohmann::json& json, const std::string& name) {
  JsonFields fields(json, name);
  // The value is dropped; reading it marks the key as known, so that RejectUnknown accepts it.
  fields.String("kind", "");
  Song song;
  song.sampleRate = fields.Int("sampleRate", song.sampleRate);
  song.tempo = fields.Float("tempo", song.tempo);
  song.beatsPerBar = fields.Int("beatsPerBar", song.beatsPerBar);
  song.stepsPerBeat = fields.Int("stepsPerBeat", song.stepsPerBeat);
  // These values feed later divisions and bar arithmetic, so they are checked before anything uses
  // them. The sample rate has a floor of 8000, not just above zero.
  if (song.sampleRate < 8000 || song.tempo <= 0.0f || song.beatsPerBar < 1 ||
      song.stepsPerBeat < 1) {
    throw std::runtime_error(name +
                             ": sampleRate, tempo, beatsPerBar and stepsPerBeat must be "
                             "positive");
  }
  song.scale = Scale(fields.String("key", "C"), fields.String("mode", "major"));
  song.seed = static_cast<uint32_t>(fields.Int("seed", 1));
  song.swing = fields.Float("swing", 0.0f);
  song.humanise = fields.Float("humanise", 0.0f);
  song.peakDb = fields.Float("peakDb", song.peakDb);
  song.maxRmsDb = fields.Float("maxRmsDb", song.maxRmsDb);
  if (const nlohmann::json* reverb = fields.Optional("reverb")) {
    JsonFields reverbFields(*reverb, name + ".reverb");
    song.reverb.room = reverbFields.Float("room", song.reverb.room);
    song.reverb.damp = reverbFields.Float("damp", song.reverb.damp);
    reverbFields.RejectUnknown();
  }
  if (const nlohmann::json* echo = fields.Optional("echo")) {
    JsonFields echoFields(*echo, name + ".echo");
    // The score gives the echo in beats, so the tempo must already be read. With a beat of half a
    // second, the default of 0.75 beats becomes 0.375 s.
    song.echo.seconds = static_cast<float>(echoFields.Float("beats", 0.75f) * song.BeatSeconds());
    song.echo.feedback = echoFields.Float("feedback", song.echo.feedback);
    echoFields.RejectUnknown();
  }
  for (const auto& item : fields.Required("motifs").items()) {
    song.motifs[item.key()] = ReadMotif(item.value(), name + ".motifs." + item.key());
  }
  for (const auto& item : fields.Required("parts").items()) {
    song.parts[item.key()] = ReadPart(item.value(), name + ".parts." + item.key());
  }
  for (const auto& item : fields.Required("kit").items()) {
    JsonFields drum(item.value(), name + ".kit." + item.key());
    // A drum without an instrument uses its own kit name as the instrument name.
    song.kit[item.key()] = {drum.String("instrument", item.key()), drum.Int("midi", 36),
                            drum.Float("level", 0.5f), drum.Float("reverb", 0.0f)};
    drum.RejectUnknown();
  }

  for (const auto& item : fields.Required("sections").items()) {
    const std::string context = name + ".sections." + item.key();
    JsonFields sectionFields(item.value(), context);
    Section section;
    section.bars = sectionFields.Int("bars", section.bars);
    if (section.bars < 1) throw std::runtime_error(context + ": bars must be at least 1");
    section.progression = Chord::ParseProgression(sectionFields.String("progression", "I"));
    // Part names are keys of the section, so they are looked up one by one from the song's parts.
    // A name that isn't a part is never read and ends up in RejectUnknown. The role decides the
    // form of the content: an object for a lead, a boolean for a harmony, and a pattern string for
    // bass and comp.
    for (const auto& [partName, part] : song.parts) {
      const nlohmann::json* content = sectionFields.Optional(partName.c_str());
      // A part that the section doesn't mention gets no entry in its maps.
      if (!content) continue;
      const std::string where = context + "." + partName;
      if (part.role == Role::kLead) {
        JsonFields lead(*content, where);
        section.leads[partName] = {lead.String("motif", ""),
                                   ReadPlan(lead.String("plan", "m"), where)};
        lead.RejectUnknown();
        // This also catches a lead without a motif, unless a motif is named by the empty string.
        if (!song.motifs.contains(section.leads[partName].motif)) {
          throw std::runtime_error(where + ": unknown motif");
        }
      } else if (part.role == Role::kHarmony) {
        if (!content->is_boolean()) throw std::runtime_error(where + ": expected true or false");
        section.harmonies[partName] = content->get<bool>();
      } else {
        if (!content->is_string()) throw std::runtime_error(where + ": expected a pattern");
        section.patterns[partName] = content->get<std::string>();
      }
    }
    section.drums = ReadPatterns(sectionFields.Optional("drums"), context + ".drums");
    section.fill = ReadPatterns(sectionFields.Optional("fill"), context + ".fill");
    section.downbeat = ReadPatterns(sectionFields.Optional("downbeat"), context + ".downbeat");
    sectionFields.RejectUnknown();
    // Drum names are free keys that RejectUnknown can't judge inside these objects, so each is
    // checked against the kit.
    for (const auto* patterns : {&section.drums, &section.fill, &section.downbeat}) {
      for (const auto& [drum, pattern] : *patterns) {
        if (!song.kit.contains(drum)) throw std::runtime_error(context + ": unknown drum " + drum);
      }
    }
    song.sections[item.key()] = section;
  }
  // The form is played in the order listed and may name a section more than once; it holds names,
  // not copies.
  for (const nlohmann::json& entry : fields.Required("form")) {
    const std::string section = entry.get<std::string>();
    if (!song.sections.contains(section)) {
      throw std::runtime_error(name + ".form: unknown section '" + section + "'");
    }
    song.form.push_back(section);
  }
  fields.RejectUnknown();
  if (song.form.empty()) throw std::runtime_error(name + ": empty form");

  for (const auto& [key, section] : song.sections) {
    const std::string& sectionName = key;  // clang 14 cannot capture a binding
    const auto check = [&](const std::string& pattern, const std::string& what) {
      const size_t length = Compact(pattern).size();
      // With 16 steps to a bar, 32 letters make two bars and 24 are refused. Zero needs its own
      // test because 0 % 16 is 0, and an empty pattern would make PatternBar take a remainder by
      // zero.
      if (length == 0 || length % static_cast<size_t>(song.StepsPerBar()) != 0) {
        throw std::runtime_error(name + ".sections." + sectionName + "." + what +
                                 ": pattern length must be a whole number of bars of " +
                                 std::to_string(song.StepsPerBar()) + " steps");
      }
    };
    for (const auto& [part, pattern] : section.patterns) check(pattern, part);
    for (const auto* patterns : {&section.drums, &section.fill, &section.downbeat}) {
      for (const auto& [drum, pattern] : *patterns) check(pattern, drum);
    }
  }
  return song;
}

// A repeated section counts each time: with A of 4 bars and B of 8, the form A A B gives 16. The
// at call would throw on a name missing from sections, which FromJson has ruled out.
int Song::TotalBars() const {
  int bars = 0;
  for (const std::string& section : form) bars += sections.at(section).bars;
  return bars;
}

// Returns one bar of steps without separators, repeating a pattern shorter than the section. With
// 16 steps and a two-bar pattern, bar 3 maps to 3 % 2 = 1 and yields letters 16 to 31. The bar
// must not be negative, and the pattern must hold at least one full bar.
std::string Song::PatternBar(const std::string& pattern, int bar) const {
  const std::string letters = Compact(pattern);
  const auto steps = static_cast<size_t>(StepsPerBar());
  const size_t bars = letters.size() / steps;
  return letters.substr(static_cast<size_t>(bar) % bars * steps, steps);
}

}  // namespace synth
