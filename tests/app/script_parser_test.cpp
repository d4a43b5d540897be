/*
 * Turns script text into commands and checks the kind, argument and line number of each, then the
 * message for the first faulty line. Single commands go through a helper that insists on exactly
 * one result. Whole scripts are used where line counting, comments or reading from a file matter.
 */
#include "app/script_parser.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/utc_text.h"
#include "engine/platform/temp_folder.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// Parses a text that must hold one command and returns that command. The failures it records do
// not stop the caller, which goes on with whatever is returned.
Command ParseOne(const std::string& line) {
  auto script = ParseScript(line);
  EXPECT_TRUE(script.Ok()) << line << ": " << script.Error();
  if (!script.Ok() || script->size() != 1) {
    ADD_FAILURE() << line << " did not give exactly one command";
    // Something must be returned, and the failure is already recorded. If the caller expects
    // another kind of command, its std::get throws std::bad_variant_access and ends the test.
    return command::Quit{};
  }
  return script->front().command;
}

TEST(ParseScript, ReadsEveryCommandWithItsArgument) {
  EXPECT_EQ(std::get<command::Wait>(ParseOne("wait 2.5")).seconds, 2.5);
  EXPECT_EQ(std::get<command::Wait>(ParseOne("wait 0")).seconds, 0);
  // 86400 seconds is the longest wait accepted; 86400.5 is refused further down.
  EXPECT_EQ(std::get<command::Wait>(ParseOne("wait 86400")).seconds, 86400);
  EXPECT_EQ(std::get<command::Wait>(ParseOne("\xEF\xBB\xBFwait 1")).seconds, 1)
      << "a byte-order mark some editors write";
  EXPECT_EQ(std::get<command::Tap>(ParseOne("tap PlayButton")).widget, "PlayButton");
  // Blanks around the name are dropped, while the one inside it stays.
  EXPECT_EQ(std::get<command::Tap>(ParseOne("tap  Two Words ")).widget, "Two Words");
  // tap and tap-if give the same command type and differ in this flag, as wait-for and wait-gone
  // differ in gone.
  EXPECT_FALSE(std::get<command::Tap>(ParseOne("tap PlayButton")).ifPressable);
  EXPECT_TRUE(std::get<command::Tap>(ParseOne("tap-if UnitCard0")).ifPressable);
  EXPECT_EQ(std::get<command::Tap>(ParseOne("tap-if UnitCard0")).widget, "UnitCard0");
  // The last word is the time and what stands before it is the name, so a name may contain blanks:
  // "End Collect  90" splits into "End Collect" and 90.
  const auto waitFor = std::get<command::WaitFor>(ParseOne("wait-for End Collect  90"));
  EXPECT_EQ(waitFor.widget, "End Collect");
  EXPECT_EQ(waitFor.seconds, 90);
  EXPECT_FALSE(waitFor.gone);
  const auto waitGone = std::get<command::WaitFor>(ParseOne("wait-gone LoadingScreen 2.5"));
  EXPECT_EQ(waitGone.widget, "LoadingScreen");
  EXPECT_EQ(waitGone.seconds, 2.5);
  EXPECT_TRUE(waitGone.gone);
  EXPECT_EQ(std::get<command::Press>(ParseOne("press Spawn")).widget, "Spawn");
  EXPECT_EQ(std::get<command::Release>(ParseOne("release Spawn")).widget, "Spawn");
  EXPECT_EQ(std::get<command::AdvanceClock>(ParseOne("clock +2h")).by, 2h);
  EXPECT_EQ(std::get<command::AdvanceClock>(ParseOne("clock +90m")).by, 90min);
  EXPECT_EQ(std::get<command::AdvanceClock>(ParseOne("clock +30s")).by, 30s);
  EXPECT_EQ(std::get<command::SetClock>(ParseOne("clock set 2026-12-24T00:00:00Z")).to,
            *ParseUtc("2026-12-24T00:00:00Z"));
  EXPECT_EQ(std::get<command::Screenshot>(ParseOne("screenshot out/a b.png")).file, "out/a b.png");
  EXPECT_EQ(std::get<command::Dump>(ParseOne("dump state.json")).file, "state.json");
  EXPECT_EQ(std::get<command::Key>(ParseOne("key Escape")).press,
            engine::KeyPress{engine::Key::Escape});
  EXPECT_EQ(std::get<command::Key>(ParseOne("key 7")).press, engine::KeyPress{engine::Key::Digit7});
  EXPECT_EQ(std::get<command::Key>(ParseOne("key ?")).press,
            engine::KeyPress{engine::Key::Question});
  // Key names are matched without regard to case, unlike command names: "Wait 1" is refused below.
  EXPECT_EQ(std::get<command::Key>(ParseOne("key f11")).press, engine::KeyPress{engine::Key::F11});
  EXPECT_EQ(std::get<command::Key>(ParseOne("key alt+enter")).press,
            (engine::KeyPress{engine::Key::Enter, true}));
  EXPECT_TRUE(std::holds_alternative<command::Restart>(ParseOne("restart")));
  EXPECT_TRUE(std::holds_alternative<command::Quit>(ParseOne("quit")));
}

TEST(ParseScript, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
  const auto script = ParseScript(
      "# a title\n"
      "\n"
      "   \t\n"
      "wait 1 # trailing note\r\n"
      "tap Shop#2\n"
      "\tquit\n");
  ASSERT_TRUE(script.Ok()) << script.Error();
  ASSERT_EQ(script->size(), 3u);
  EXPECT_EQ((*script)[0].line, 4);
  EXPECT_EQ(std::get<command::Wait>((*script)[0].command).seconds, 1);
  EXPECT_EQ((*script)[1].line, 5);
  // A # inside a word belongs to the name; the one after a blank in the line before began a
  // comment.
  EXPECT_EQ(std::get<command::Tap>((*script)[1].command).widget, "Shop#2");
  EXPECT_EQ((*script)[2].line, 6);
}

TEST(ParseScript, NamesTheFirstFaultyLineAndWhy) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // "press # nothing" has no name left once the comment is cut off. "clock settle" shows that
  // "set" must be a whole word. 1e308 is a valid finite number, so it is the limit of a day that
  // refuses it, while "inf" is not accepted as a number.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "wait needs seconds"},
      {"wait -1", "'-1'"},
      {"wait 1s", "'1s'"},
      {"wait inf", "'inf'"},
      {"tap", "tap needs a widget name"},
      {"tap-if", "tap-if needs a widget name"},
      {"press # nothing", "press needs a widget name"},
      {"wait-for", "wait-for needs a widget name and the most seconds to wait"},
      {"wait-gone Card", "wait-gone needs a widget name and the most seconds to wait"},
      {"wait-for Card soon", "wait-for needs seconds (a number from 0 up), not 'soon'"},
      {"wait-gone Card 90000", "wait-gone is at most 86400 seconds"},
      {"release", "release needs a widget name"},
      {"screenshot", "screenshot needs a file name"},
      {"dump", "dump needs a file name"},
      {"clock", "clock needs"},
      {"clock +5d", "'+5d'"},
      {"clock +h", "'+h'"},
      {"clock +-5m", "'+-5m'"},
      {"clock +99999999999h", "too long"},
      {"clock 5m", "'5m'"},
      {"clock set", "clock set needs a UTC time"},
      {"clock settle 2026-12-24T00:00:00Z", "clock needs"},
      {"clock set tomorrow", "'tomorrow'"},
      {"clock set 2262-06-01T00:00:00Z", "to 2261-12-31T23:59:59Z"},
      {"clock set 1600-01-01T00:00:00Z", "from 1678-01-01T00:00:00Z"},
      {"wait 1e308", "at most 86400 seconds (a day)"},
      {"wait 86400.5", "at most 86400 seconds"},
      {"restart now", "restart takes no argument"},
      {"key", "key needs a key"},
      {"key 0", "not '0'"},
      {"key Alt+", "not 'Alt+'"},
      {"key Escape Escape", "not 'Escape Escape'"},
      {"quit 0", "quit takes no argument"},
  };
  for (const auto& c : cases) {
    // The faulty line comes third, behind a good command and a blank line, so the expected
    // "script:3: " also proves that blank lines are counted.
    const auto script = ParseScript("wait 1\n\n" + c.line + "\nquit\n");
    ASSERT_FALSE(script.Ok()) << c.line;
    EXPECT_TRUE(script.Error().starts_with("script:3: ")) << script.Error();
    EXPECT_NE(script.Error().find(c.reason), std::string::npos) << script.Error();
  }
}

TEST(LoadScript, ReadsAFileAndReportsOneThatCannotBeRead) {
  platform_test::TempFolder folder;
  const auto file = folder.Path() / "run.txt";
  // The last line has no line break and must still be read, which makes two commands.
  std::ofstream(file) << "wait 1\nquit";
  const auto script = LoadScript(file);
  ASSERT_TRUE(script.Ok()) << script.Error();
  EXPECT_EQ(script->size(), 2u);

  // The second path is the folder itself: it exists but cannot be read as a file, and gives the
  // same message as an absent one.
  for (const auto& missing : {folder.Path() / "absent.txt", folder.Path()}) {
    const auto failed = LoadScript(missing);
    ASSERT_FALSE(failed.Ok());
    EXPECT_TRUE(failed.Error().starts_with("script: cannot read")) << failed.Error();
  }
}

}  // namespace
}  // namespace app
