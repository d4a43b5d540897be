/*
 * Checks the command line parser and the usage text. The parser tests are tables: a row pairs a
 * list of arguments with a check on the parsed options or with text the error must contain, and a
 * loop sends the rows through Parse. The usage tests search for pieces of the text, so the wording
 * around those pieces is free to change.
 */
#include "app/run_options.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/utc_text.h"
#include "engine/platform/storage.h"

namespace app {
namespace {

// Puts a program name in front, as a real argv has, so that the rows list just the flags.
engine::Result<RunOptions> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "epoch-lanes");
  // The pointers borrow from the strings in args, so they are taken after the insert, which may
  // move those strings, and args must stay unchanged until the parser returns.
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// holds receives the options parsed from args and tells whether they are as expected; a row
// usually tests just the fields its flags set.
struct Accepted {
  std::vector<std::string> args;
  std::function<bool(const RunOptions&)> holds;
};

// The rows also pin rules between flags. A later flag overrides an earlier one: --seed 1 --seed 2
// gives 2, and --headless --windowed ends up windowed. A value may follow a space or an equals
// sign. The flags --demo-shots, --battles and --demo-log turn the demo on by themselves.
TEST(ParseCommandLine, AcceptsEveryFlagAndStoresItsValue) {
  const auto clock = ParseUtc("2026-12-23T10:00:00Z");
  const Accepted cases[] = {
      {{},
       [](const RunOptions& o) {
         // Windowed is also the default, so windowModeGiven is what tells an empty command line
         // from an explicit --windowed.
         return o.windowMode == WindowMode::Windowed && !o.windowModeGiven && !o.seed &&
                !o.script && o.adsMode == engine::AdsMode::Fill && !o.demo && !o.frames &&
                !o.draw && !o.size;
       }},
      {{"--help"}, [](const RunOptions& o) { return o.help; }},
      {{"-h"}, [](const RunOptions& o) { return o.help; }},
      {{"--version"}, [](const RunOptions& o) { return o.version; }},
      {{"--fullscreen"},
       [](const RunOptions& o) { return o.windowMode == WindowMode::Fullscreen; }},
      {{"--headless"}, [](const RunOptions& o) { return o.windowMode == WindowMode::Headless; }},
      {{"--headless", "--draw"},
       [](const RunOptions& o) { return o.windowMode == WindowMode::Headless && o.draw; }},
      {{"--headless", "--windowed"},
       [](const RunOptions& o) {
         // Checking windowModeGiven as well shows that the result comes from the flag and not from
         // the default.
         return o.windowMode == WindowMode::Windowed && o.windowModeGiven;
       }},
      {{"--data-dir", "/tmp/x y"}, [](const RunOptions& o) { return o.dataDir == "/tmp/x y"; }},
      {{"--seed", "18446744073709551615"},
       [](const RunOptions& o) { return o.seed == 18446744073709551615ULL; }},
      {{"--seed=0"}, [](const RunOptions& o) { return o.seed == 0u; }},
      {{"--clock", "2026-12-23T10:00:00Z"}, [&](const RunOptions& o) { return o.clock == clock; }},
      {{"--culture", "de-DE"}, [](const RunOptions& o) { return o.culture == "de-DE"; }},
      {{"--script", "run.txt"}, [](const RunOptions& o) { return o.script == "run.txt"; }},
      {{"--ads", "none"}, [](const RunOptions& o) { return o.adsMode == engine::AdsMode::None; }},
      {{"--ads=fail"}, [](const RunOptions& o) { return o.adsMode == engine::AdsMode::Fail; }},
      {{"--ads", "fill"}, [](const RunOptions& o) { return o.adsMode == engine::AdsMode::Fill; }},
      {{"--demo"}, [](const RunOptions& o) { return o.demo; }},
      {{"--demo-shots", "shots"},
       [](const RunOptions& o) { return o.demo && o.demoShots == "shots"; }},
      {{"--battles=2"}, [](const RunOptions& o) { return o.demo && o.battles == 2; }},
      {{"--demo-log", "b.jsonl"},
       [](const RunOptions& o) { return o.demo && o.demoLog == "b.jsonl"; }},
      {{"--frames", "120"}, [](const RunOptions& o) { return o.frames == 120; }},
      {{"--seconds", "2.5"}, [](const RunOptions& o) { return o.seconds == 2.5; }},
      {{"--uptime", "1e7"}, [](const RunOptions& o) { return o.uptime == 1e7; }},
      {{"--size", "1560x720"}, [](const RunOptions& o) { return o.size == glm::ivec2(1560, 720); }},
      {{"--size=16x8192"}, [](const RunOptions& o) { return o.size == glm::ivec2(16, 8192); }},
      {{"--seed", "1", "--seed", "2"}, [](const RunOptions& o) { return o.seed == 2u; }},
  };
  for (const auto& c : cases) {
    const auto parsed = Parse(c.args);
    // The check below reads the parsed options, so a refused row ends the test here and prints its
    // arguments and the error.
    ASSERT_TRUE(parsed.Ok()) << ::testing::PrintToString(c.args) << ": " << parsed.Error();
    EXPECT_TRUE(c.holds(*parsed)) << ::testing::PrintToString(c.args);
  }
}

TEST(ParseCommandLine, RefusesBadInputWithOneLineNamingTheFlag) {
  struct Refused {
    std::vector<std::string> args;
    // Text the error must contain, often the offending argument in quotes, so that the message
    // shows what was wrong.
    std::string mentions;
  };
  // Several rows sit just past a limit: --size accepts 16 and 8192 in the test above but refuses
  // 15 and 8193 here, and the seed of nines exceeds the largest 64-bit value. 30 February has the
  // right form but is no date. A following flag is not taken as a value, so --seed --headless
  // lacks one, whereas -1 is taken and then refused as a number.
  const Refused cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"headless"}, "'headless'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "--headless"}, "--seed needs a value"},
      {{"--seed", "abc"}, "'abc'"},
      {{"--seed", "-1"}, "'-1'"},
      {{"--seed", "12x"}, "'12x'"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--clock", "2026-12-23 10:00:00"}, "--clock"},
      {{"--clock", "2026-02-30T10:00:00Z"}, "--clock"},
      {{"--clock", "9999-12-31T23:59:59Z"}, "to 2261-12-31T23:59:59Z"},
      {{"--culture", "xx-YY"}, "unknown culture 'xx-YY'"},
      {{"--ads", "maybe"}, "fill, none or fail"},
      {{"--ads="}, "--ads needs a value"},
      {{"--demo=yes"}, "--demo takes no value"},
      {{"--frames", "0"}, "--frames"},
      {{"--battles", "0"}, "--battles needs a whole number above 0"},
      {{"--battles", "two"}, "'two'"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--uptime", "-1"}, "--uptime needs a number of seconds from 0 up"},
      {{"--uptime", "inf"}, "'inf'"},
      {{"--size", "1024"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "1024x"}, "'1024x'"},
      {{"--size", "x768"}, "'x768'"},
      {{"--size", "1024x768x2"}, "'1024x768x2'"},
      {{"--size", "15x768"}, "from 16 to 8192"},
      {{"--size", "1024x8193"}, "'1024x8193'"},
      {{"--size", "-1024x768"}, "'-1024x768'"},
      {{"--script"}, "--script needs a value (FILE)"},
  };
  for (const auto& c : cases) {
    const auto parsed = Parse(c.args);
    // An accepted row has no error to examine, so the test stops here.
    ASSERT_FALSE(parsed.Ok()) << ::testing::PrintToString(c.args);
    EXPECT_NE(parsed.Error().find(c.mentions), std::string::npos) << parsed.Error();
    // This rules out a trailing line break too, not just a message of several lines.
    EXPECT_EQ(parsed.Error().find('\n'), std::string::npos) << parsed.Error();
  }
}

// A flag and its value name are searched for as one text, so a usage that lists --seed without the
// N fails. The list is kept by hand: a new flag needs its entry here.
TEST(Usage, ListsEveryFlagWithItsValueName) {
  const std::string usage = Usage("epoch-lanes");
  EXPECT_TRUE(usage.starts_with("usage: epoch-lanes"));
  for (const char* flag :
       {"--help",          "--version",      "--windowed",  "--fullscreen",     "--headless",
        "--draw",          "--data-dir DIR", "--seed N",    "--clock UTC",      "--culture NAME",
        "--script FILE",   "--ads MODE",     "--demo",      "--demo-shots DIR", "--battles N",
        "--demo-log FILE", "--frames N",     "--seconds S", "--uptime S",       "--size WxH"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

// The data folder is asked from Storage because it depends on the machine running the test. The
// exit code pieces include their numbers, which ties 2 and 3 to their meanings.
TEST(Usage, NamesTheDefaultDataFolderTheValueFormTheExitCodesAndTheManual) {
  const std::string usage = Usage("epoch-lanes");
  for (const std::string& part :
       {std::string("-h, --help"), engine::Storage::DefaultDataFolder().string(),
        std::string("--seed=7"), std::string("exit codes"), std::string("  2  bad command line"),
        std::string("  3  the designer data is broken"), std::string("docs/automation.md")}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part << " in\n" << usage;
  }
}

}  // namespace
}  // namespace app
