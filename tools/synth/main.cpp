// synth: renders the game's sounds from the scores in assets/sound, and checks the results.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ambience.h"
#include "clip.h"
#include "patch_library.h"
#include "song.h"
#include "song_renderer.h"
#include "sound_check.h"
#include "sound_effect.h"
#include "wav_file.h"

namespace {

// Bad arguments print this text and exit with 2, while failed rendering or checking exits with 1.
constexpr const char* kUsage =
    "usage: synth --instruments FILE --out DIR SCORE.json...  render each score to DIR/<name>.wav\n"
    "       synth --check DIR                                  validate the rendered sounds\n";

synth::Clip RenderScore(const std::filesystem::path& path, const synth::PatchLibrary& library) {
  std::ifstream file(path);
  // The message leaves out the path because Render's handler prints it in front.
  if (!file) throw std::runtime_error("cannot open");
  // Comments are allowed so designers can annotate their scores.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, true, true);
  const std::string name = path.stem().string();
  // Calling value() on something other than an object would throw a JSON type error, so such a
  // file gets an empty kind and ends at the clearer message below.
  const std::string kind = json.is_object() ? json.value("kind", "") : "";
  if (kind == "effect") return synth::SoundEffect::FromJson(json, library, name).Render();
  if (kind == "music") return synth::RenderSong(synth::Song::FromJson(json, name), library);
  if (kind == "ambience") return synth::Ambience::FromJson(json, library, name).Render();
  throw std::runtime_error("'kind' must be effect, music or ambience");
}

int Render(const std::filesystem::path& instruments, const std::filesystem::path& out,
           const std::vector<std::filesystem::path>& scores) {
  // Loaded once and shared by all scores. A failure here is outside the loop's handler, so it ends
  // the whole run through main.
  const synth::PatchLibrary library = synth::PatchLibrary::Load(instruments);
  std::filesystem::create_directories(out);
  int failures = 0;
  for (const std::filesystem::path& score : scores) {
    // Catching per score lets the remaining ones render after a failure, while the count still
    // makes the exit code 1.
    try {
      const synth::Clip clip = RenderScore(score, library);
      // The output name comes from the file stem alone, so scores with the same stem in different
      // folders write to the same file.
      synth::WavFile::Write(out / (score.stem().string() + ".wav"), clip.Samples(),
                            static_cast<int>(clip.SampleRate()));
    } catch (const std::exception& exception) {
      std::fprintf(stderr, "synth: %s: %s\n", score.c_str(), exception.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // Check mode needs exactly two arguments. Otherwise "--check" reaches the loop below and is
    // turned down as an unknown option.
    if (args.size() == 2 && args[0] == "--check") {
      return synth::CheckSounds(args[1]) == 0 ? 0 : 1;
    }
    std::filesystem::path instruments;
    std::filesystem::path out;
    std::vector<std::filesystem::path> scores;
    for (size_t i = 0; i < args.size(); ++i) {
      // An option given last, without its value, fails this test and falls through to the usage
      // message.
      if (args[i] == "--instruments" && i + 1 < args.size()) {
        instruments = args[++i];
      } else if (args[i] == "--out" && i + 1 < args.size()) {
        out = args[++i];
      } else if (!args[i].starts_with("--")) {
        scores.emplace_back(args[i]);
      } else {
        std::fputs(kUsage, stderr);
        return 2;
      }
    }
    // Rendering needs all three, so an empty command line also ends here.
    if (instruments.empty() || out.empty() || scores.empty()) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return Render(instruments, out, scores);
  } catch (const std::exception& exception) {
    // Reached by failures outside a single score, such as loading the instruments or creating the
    // output folder.
    std::fprintf(stderr, "synth: %s\n", exception.what());
    return 1;
  }
}
