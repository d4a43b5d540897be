/*
 * Loads the named instruments from one JSON file and picks the patch for a score layer. Load
 * parses every entry up front, so one bad patch fails the whole library; Get and Resolve then just
 * look up or parse inline.
 */
#include "patch_library.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace synth {

PatchLibrary PatchLibrary::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  // The last two arguments make syntax errors throw and allow comments in the file.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, true, true);
  if (!json.is_object()) throw std::runtime_error(path.string() + ": expected an object");
  PatchLibrary library;
  for (const auto& item : json.items()) {
    library.patches_.emplace(item.key(), Patch::FromJson(item.value(), item.key()));
  }
  return library;
}

// The reference points into the map, so it must not outlive the library.
const Patch& PatchLibrary::Get(const std::string& name) const {
  const auto it = patches_.find(name);
  if (it == patches_.end()) throw std::runtime_error("unknown instrument '" + name + "'");
  return it->second;
}

Patch PatchLibrary::Resolve(JsonFields& layer) const {
  const nlohmann::json* inlinePatch = layer.Optional("patch");
  const nlohmann::json* instrument = layer.Optional("instrument");
  // The two tests are equal when both keys are present or both are absent, and either case is an
  // error.
  if ((inlinePatch != nullptr) == (instrument != nullptr)) {
    throw std::runtime_error(layer.Context() + ": give either 'instrument' or 'patch'");
  }
  if (inlinePatch) return Patch::FromJson(*inlinePatch, layer.Context() + ".patch");
  if (!instrument->is_string()) {
    throw std::runtime_error(layer.Context() + ": 'instrument' must be a name");
  }
  return Get(instrument->get<std::string>());
}

}  // namespace synth
