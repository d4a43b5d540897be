#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "json_fields.h"
#include "patch.h"

namespace synth {

// The shared instruments every score can name.
class PatchLibrary {
 public:
  static PatchLibrary Load(const std::filesystem::path& path);

  const Patch& Get(const std::string& name) const;
  // A layer names a shared "instrument" or carries its own inline "patch".
  Patch Resolve(JsonFields& layer) const;

 private:
  std::map<std::string, Patch> patches_;
};

}  // namespace synth
