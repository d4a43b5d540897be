/*
 * Turns the command line into a RunOptions and writes the usage text, both from one table of
 * flags. ParseCommandLine looks each argument up in that table, settles whether it has a value,
 * and calls the row's apply function, which writes into the options and returns an error text,
 * empty on success. The first error ends the parse, and the caller then gets a Failure instead of
 * half-filled options. A new flag therefore needs one row and, where its value must be checked, an
 * Apply function; parsing and help follow from the row.
 */
#include "app/run_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "app/utc_text.h"
#include "engine/platform/char_conv.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/excerpt.h"
#include "engine/platform/storage.h"

namespace app {
namespace {

// An empty text means the value was accepted.
using Apply = std::function<std::string(RunOptions&, std::string_view)>;

// One row of the table. The views own nothing, so they must point at text that outlives the table,
// as the string literals in Flags do. An empty valueName is also what makes the parser refuse a
// value.
struct Flag {
  std::string_view name;
  std::string_view shortName;  // empty for most flags
  std::string_view valueName;  // empty for switches
  std::string_view help;
  Apply apply;
};

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
  // A number must use up the whole text: for "12x" the conversion stops at the x, end falls short
  // of the text's end, and the result is nullopt rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pointer to member lets one function serve any bool option. The value is ignored, as the
// parser passes none to a switch. A switch can only turn its field on, so repeating it is
// harmless.
Apply Switch(bool RunOptions::*field) {
  return [field](RunOptions& o, std::string_view) {
    o.*field = true;
    return std::string();
  };
}

// Stores the path as typed; whether it exists or can be opened is not checked here.
Apply PathOf(std::optional<std::filesystem::path> RunOptions::*field) {
  return [field](RunOptions& o, std::string_view value) {
    o.*field = value;
    return std::string();
  };
}

Apply Set(WindowMode mode) {
  return [mode](RunOptions& o, std::string_view) {
    o.windowMode = mode;
    // Marks the choice as explicit, because windowMode alone cannot tell a given --windowed from
    // the default, which has the same value.
    o.windowModeGiven = true;
    return std::string();
  };
}

std::string ApplySeed(RunOptions& o, std::string_view value) {
  // The option is assigned before it is tested, so a bad value leaves it empty. That is harmless
  // because the error returned below makes ParseCommandLine drop the options. The other numeric
  // flags work the same way.
  o.seed = ParseNumber<std::uint64_t>(value);
  if (o.seed) return "";
  return fmt::format("--seed needs a whole number from 0 up, not '{}'", engine::Excerpt(value));
}

std::string ApplyClock(RunOptions& o, std::string_view value) {
  o.clock = ParseUtc(value);
  if (o.clock) return "";
  return fmt::format("--clock needs a UTC time like 2026-12-23T10:00:00Z, from {} to {}, not '{}'",
                     engine::Clock::kEarliest.ToIso8601(), engine::Clock::kLatest.ToIso8601(),
                     engine::Excerpt(value));
}

std::string ApplyCulture(RunOptions& o, std::string_view value) {
  // The lookup only checks the name, so that an unknown culture fails as a bad command line; the
  // name itself is what gets stored.
  if (!engine::Culture::Find(value))
    return fmt::format("--culture: unknown culture '{}'", engine::Excerpt(value));
  o.culture = std::string(value);
  return "";
}

std::string ApplyAds(RunOptions& o, std::string_view value) {
  static constexpr std::pair<std::string_view, engine::AdsMode> kModes[] = {
      {"fill", engine::AdsMode::Fill},
      {"none", engine::AdsMode::None},
      {"fail", engine::AdsMode::Fail}};
  for (const auto& [name, mode] : kModes) {
    // The comparison is exact and case-sensitive: "fill" matches, "Fill" ends in the error below.
    if (value != name) continue;
    o.adsMode = mode;
    return "";
  }
  return fmt::format("--ads needs fill, none or fail, not '{}'", engine::Excerpt(value));
}

std::string ApplyDemoShots(RunOptions& o, std::string_view value) {
  // Nothing ever sets demo back to false, so --demo-shots works the same before, after or without
  // --demo.
  o.demo = true;
  o.demoShots = value;
  return "";
}

std::string ApplyDemoLog(RunOptions& o, std::string_view value) {
  o.demo = true;
  o.demoLog = value;
  return "";
}

std::string ApplyBattles(RunOptions& o, std::string_view value) {
  o.demo = true;
  o.battles = ParseNumber<int>(value);
  // The first test guards the dereference: text that is no number leaves battles empty and goes to
  // the error, as do 0 and negative numbers.
  if (o.battles && *o.battles > 0) return "";
  return fmt::format("--battles needs a whole number above 0, not '{}'", engine::Excerpt(value));
}

std::string ApplyFrames(RunOptions& o, std::string_view value) {
  o.frames = ParseNumber<std::int64_t>(value);
  if (o.frames && *o.frames > 0) return "";
  return fmt::format("--frames needs a whole number above 0, not '{}'", engine::Excerpt(value));
}

std::string ApplySeconds(RunOptions& o, std::string_view value) {
  o.seconds = ParseNumber<double>(value);
  // The finite test is needed because a floating-point parse can yield infinity, which would pass
  // the test for above 0.
  if (o.seconds && std::isfinite(*o.seconds) && *o.seconds > 0) return "";
  return fmt::format("--seconds needs a number above 0, not '{}'", engine::Excerpt(value));
}

std::string ApplyUptime(RunOptions& o, std::string_view value) {
  o.uptime = ParseNumber<double>(value);
  // Unlike --seconds, 0 is accepted here: it means a start with no time already run.
  if (o.uptime && std::isfinite(*o.uptime) && *o.uptime >= 0) return "";
  return fmt::format("--uptime needs a number of seconds from 0 up, not '{}'",
                     engine::Excerpt(value));
}

// WIDTHxHEIGHT, each from 16 to 8192 pixels (what a software framebuffer holds comfortably).
std::string ApplySize(RunOptions& o, std::string_view value) {
  constexpr int kLeast = 16, kMost = 8192;
  // Splits at the first x: "1280x720" gives 1280 and 720. In "1280x720x2" the second part is
  // "720x2", which ParseNumber refuses. A missing x, a bad number and a side out of range all
  // reach the one error at the end.
  const auto cross = value.find('x');
  if (cross != std::string_view::npos) {
    const auto width = ParseNumber<int>(value.substr(0, cross));
    const auto height = ParseNumber<int>(value.substr(cross + 1));
    if (width && height && *width >= kLeast && *width <= kMost && *height >= kLeast &&
        *height <= kMost) {
      o.size = glm::ivec2(*width, *height);
      return "";
    }
  }
  return fmt::format("--size needs WIDTHxHEIGHT in pixels, each from {} to {}, not '{}'", kLeast,
                     kMost, engine::Excerpt(value));
}

std::span<const Flag> Flags() {
  // Built once, on the first call, and kept until the program ends, so the span and the pointers
  // FindFlag returns stay valid. Row order is the order of the usage text.
  static const Flag kFlags[] = {
      {"--help", "-h", "", "print this text and exit", Switch(&RunOptions::help)},
      {"--version", "", "", "print the version and exit", Switch(&RunOptions::version)},
      {"--windowed", "", "", "run in a window (the default)", Set(WindowMode::Windowed)},
      {"--fullscreen", "", "", "run full screen", Set(WindowMode::Fullscreen)},
      {"--headless", "", "", "run without a display, 1/60 s a frame, as fast as possible",
       Set(WindowMode::Headless)},
      {"--draw", "", "", "headless: draw every frame (screenshots are drawn anyway)",
       Switch(&RunOptions::draw)},
      {"--plain-drawing", "", "", "draw every frame in full, without the drawing caches",
       Switch(&RunOptions::plainDrawing)},
      {"--data-dir", "", "DIR", "keep settings and saves in DIR", PathOf(&RunOptions::dataDir)},
      {"--seed", "", "N", "seed the random source", ApplySeed},
      {"--clock", "", "UTC", "start the game's clock at UTC (2026-12-23T10:00:00Z)", ApplyClock},
      {"--culture", "", "NAME", "number and date formats of NAME (en-US, de-DE, ...)",
       ApplyCulture},
      {"--script", "", "FILE", "run the automation script FILE (- for standard input), then quit",
       PathOf(&RunOptions::script)},
      {"--ads", "", "MODE", "ads answer with fill, none or fail", ApplyAds},
      {"--demo", "", "", "let the demo bot play", Switch(&RunOptions::demo)},
      {"--demo-shots", "", "DIR", "the demo saves menu.png, battle.png and end.png in DIR",
       ApplyDemoShots},
      {"--battles", "", "N", "the demo quits after N battles", ApplyBattles},
      {"--demo-log", "", "FILE", "the demo writes a JSON line per battle to FILE", ApplyDemoLog},
      {"--frames", "", "N", "quit after N frames", ApplyFrames},
      {"--seconds", "", "S", "quit after S seconds of frames", ApplySeconds},
      {"--uptime", "", "S", "start the engine's clocks as if the game had run S seconds already",
       ApplyUptime},
      {"--size", "", "WxH", "headless: a framebuffer of W x H pixels (default 1280x720)",
       ApplySize},
  };
  return kFlags;
}

const Flag* FindFlag(std::string_view name) {
  // The test for an empty shortName matters: without it an empty argument would equal the blank
  // short name of --version and be taken for that flag.
  for (const Flag& flag : Flags())
    if (flag.name == name || (!flag.shortName.empty() && flag.shortName == name)) return &flag;
  return nullptr;
}

}  // namespace

engine::Result<RunOptions> ParseCommandLine(int argc, const char* const* argv) {
  RunOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inlineValue;
    // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". Arguments
    // without the two dashes are left whole, which makes "-h=1" an unknown flag.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const Flag* flag = FindFlag(arg);
    if (!flag) return engine::Failure{fmt::format("unknown flag '{}'", engine::Excerpt(arg))};
    std::string_view value;
    if (flag->valueName.empty()) {
      // Tests whether an equals sign was there, not whether text followed it, so "--draw=" is
      // refused too.
      if (inlineValue) return engine::Failure{fmt::format("{} takes no value", arg)};
    } else if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      // Takes the next argument and steps over it, so the loop does not read it as a flag. One
      // starting with two dashes is not taken: "--seed --draw" reports a missing value. A single
      // dash passes, which "--script -" relies on; a value that does start with two dashes needs
      // the equals form.
      value = argv[++i];
    }
    // Catches a flag at the end of the line, one followed by another flag, "--seed=" and an empty
    // argument alike, so no apply function of a flag with a value sees empty text.
    if (!flag->valueName.empty() && value.empty()) {
      return engine::Failure{fmt::format("{} needs a value ({})", arg, flag->valueName)};
    }
    if (std::string error = flag->apply(options, value); !error.empty()) {
      return engine::Failure{std::move(error)};
    }
  }
  return options;
}

std::string Usage(std::string_view program) {
  std::string text = fmt::format("usage: {} [flags]\n", program);
  for (const Flag& flag : Flags()) {
    std::string left = flag.valueName.empty() ? std::string(flag.name)
                                              : fmt::format("{} {}", flag.name, flag.valueName);
    if (!flag.shortName.empty()) left = fmt::format("{}, {}", flag.shortName, left);
    // Pads the left column to 17 characters: "-h, --help" has 10 and gets 7 spaces. Longer text is
    // not cut but pushes its help out of line, so widen the column if a new flag exceeds it.
    text += fmt::format("  {:<17} {}\n", left, flag.help);
  }
  text += fmt::format(
      "\nA value may also follow an equals sign: --seed=7.\n"
      "Settings and saves live in {} unless --data-dir says otherwise.\n"
      "\nexit codes:\n"
      "  0  the game quit, the script ended or a --frames/--seconds limit was reached\n"
      "  1  a script command failed, the script could not be read, or start-up failed\n"
      "     (no assets folder, a data folder that cannot be written, no display to open a\n"
      "     window on)\n"
      "  2  bad command line\n"
      "  3  the designer data is broken (each fault on its own line)\n"
      "\nFlags, script commands and widget names: docs/automation.md\n",
      engine::Storage::DefaultDataFolder().string());
  return text;
}

}  // namespace app
