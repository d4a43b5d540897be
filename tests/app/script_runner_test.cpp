/*
 * Runs short scripts through ScriptRunner against a fake game and checks which actions reach it,
 * in which frame, and how each script ends. Run parses the text, builds a runner on the shared
 * target and calls BeforeFrame once a frame until the status is no longer Running. Its loop
 * advances target.frame, which the fake puts in front of each log entry, so one list shows both
 * order and timing. Frame number and log carry over between Runs within a test, so tests that loop
 * over cases reset the frame first.
 */
#include "app/script_runner.h"

#include <fstream>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/script_parser.h"
#include "app/script_target.h"
#include "app/utc_text.h"
#include "engine/automation/dump_registry.h"
#include "engine/platform/clock.h"
#include "engine/platform/temp_folder.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using Status = ScriptRunner::Status;

constexpr float kStep = 1.0f / 60.0f;

// Records what the script did and in which frame.
class FakeTarget : public ScriptTarget {
 public:
  std::map<std::string, WidgetProbe> widgets;
  std::vector<std::string> log;
  int frame = 0;
  bool screenshotFails = false;
  bool restartFails = false;

  std::optional<WidgetProbe> FindWidget(const std::string& name) override {
    const auto it = widgets.find(name);
    return it == widgets.end() ? std::nullopt : std::optional(it->second);
  }
  void PointerDown(glm::vec2 p) override { Record(fmt::format("down {},{}", p.x, p.y)); }
  void PointerUp(glm::vec2 p) override { Record(fmt::format("up {},{}", p.x, p.y)); }
  void KeyPress(engine::KeyPress press) override { Record("key " + engine::Keyboard::Name(press)); }
  // Fails before recording, so a failed screenshot leaves no log entry, whereas Restart records
  // first and then fails.
  engine::Result<void> Screenshot(const std::filesystem::path& file) override {
    if (screenshotFails) return engine::Failure{"no renderer"};
    Record("screenshot " + file.filename().string());
    return {};
  }
  nlohmann::ordered_json Widgets() override {
    return nlohmann::ordered_json::array({{{"name", "Play"}, {"visible", true}}});
  }
  engine::Result<void> Restart() override {
    Record("restart");
    if (restartFails) return engine::Failure{"assets/config/core.json: bad"};
    return {};
  }

 private:
  void Record(const std::string& what) { log.push_back(fmt::format("{}: {}", frame, what)); }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The probe's values are centre, visible and interactable, in that order.
  void SetUp() override { target.widgets["Play"] = {{100, 50}, true, true}; }
  // The clock is static state: the clock test freezes and sets it, which would otherwise leak into
  // later tests.
  void TearDown() override { engine::Clock::Reset(); }

  // Runs frames until the script stops; returns how it stopped. beforeFrame changes the game
  // before each frame.
  Status Run(const std::string& text, int maxFrames = 10000,
             const std::function<void(int frame)>& beforeFrame = {}) {
    auto script = ParseScript(text);
    EXPECT_TRUE(script.Ok()) << script.Error();
    // Replaces the runner of an earlier Run, and stays in place after the return so that a test
    // can read error() or call BeforeFrame again.
    runner.emplace(std::move(script).Value(), target);
    // maxFrames is compared with the frame number itself, not with the frames run since the call.
    // A return from inside the loop skips the increment, so target.frame stays at the frame in
    // which the script stopped.
    for (; target.frame < maxFrames; ++target.frame) {
      if (beforeFrame) beforeFrame(target.frame);
      const Status status = runner->BeforeFrame(kStep);
      if (status != Status::Running) return status;
    }
    return Status::Running;
  }

  FakeTarget target;
  std::optional<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, EachKeyPressTakesAFrameOfItsOwnAndIgnoresThePointer) {
  EXPECT_EQ(Run("press Play\nkey Space\nkey Alt+Enter\nrelease Play\n"), Status::Finished);
  EXPECT_THAT(target.log,
              ElementsAre("0: down 100,50", "1: key Space", "2: key Alt+Enter", "3: up 100,50"));
}

TEST_F(ScriptRunnerTest, TapGoesDownInOneFrameAndUpInTheNextThenTheScriptGoesOn) {
  // The screenshot takes no frame of its own: it and the second tap's press both fall in frame 2.
  EXPECT_EQ(Run("tap Play\nscreenshot a.png\ntap Play\n"), Status::Finished);
  EXPECT_THAT(target.log, ElementsAre("0: down 100,50", "1: up 100,50", "2: screenshot a.png",
                                      "2: down 100,50", "3: up 100,50"));
  EXPECT_EQ(target.frame, 4);
}

TEST_F(ScriptRunnerTest, TapIfSkipsAWidgetThatCannotBePressedWithoutAFrame) {
  target.widgets["Hidden"] = {{1, 1}, false, true};
  target.widgets["Locked"] = {{1, 1}, true, false};
  // The three skipped commands use no frame, so Play still goes down in frame 0. The last tap-if
  // is skipped during the hold, so the release comes in frame 3, right after the press.
  EXPECT_EQ(Run("tap-if Missing\ntap-if Hidden\ntap-if Locked\ntap-if Play\n"
                "press Play\ntap-if Play\nrelease Play"),
            Status::Finished);
  // Only the pressable widget is tapped, and not while the pointer is held.
  EXPECT_THAT(target.log,
              ElementsAre("0: down 100,50", "1: up 100,50", "2: down 100,50", "3: up 100,50"));
}

TEST_F(ScriptRunnerTest, WaitRunsSecondsTimesSixtyFrames) {
  // A wait of 0.01 s is 0.6 of a frame and takes a whole one. Two waits of 0.5 s give 30 + 30 =
  // 60, so passing from one command to the next adds no frame.
  const struct {
    const char* script;
    int frames;
  } cases[] = {{"wait 0", 0},    {"wait 1", 60},   {"wait 0.5\nwait 0.5", 60},
               {"wait 10", 600}, {"wait 0.01", 1}, {"wait 2.25", 135}};
  for (const auto& c : cases) {
    target.frame = 0;
    EXPECT_EQ(Run(c.script), Status::Finished);
    EXPECT_EQ(target.frame, c.frames) << c.script;
  }
}

TEST_F(ScriptRunnerTest, WaitForRunsFramesUntilTheWidgetCanBePressedThenWaitGoneUntilItHides) {
  target.widgets["Card"] = {{7, 7}, true, false};
  const auto game = [this](int frame) {
    if (frame == 10) target.widgets["Card"].interactable = true;
    if (frame == 30) target.widgets["Card"].visible = false;
    if (frame == 40) target.widgets.erase("Card");
  };
  // The tap uses frames 10 and 11, and wait-gone then ends in frame 30, when Card is hidden though
  // still in the map. A limit of 0 seconds succeeds when the condition already holds.
  EXPECT_EQ(Run("wait-for Card 1\ntap Card\nwait-gone Card 1\nscreenshot a.png\n"
                "wait-gone Card 0\nwait-for Play 0\nscreenshot b.png",
                10000, game),
            Status::Finished);
  // Already there (or already gone) takes no frame.
  EXPECT_THAT(target.log, ElementsAre("10: down 7,7", "11: up 7,7", "30: screenshot a.png",
                                      "30: screenshot b.png"));
}

TEST_F(ScriptRunnerTest, WaitForThatRunsOutFailsAfterItsSeconds) {
  target.widgets["Locked"] = {{1, 1}, true, false};
  const struct {
    const char* script;
    const char* error;
  } cases[] = {{"wait-for Locked 0.5", "script:1: 'Locked' cannot be pressed after 0.5 s"},
               {"wait-for Missing 0.5", "script:1: 'Missing' cannot be pressed after 0.5 s"},
               {"wait-gone Play 0.5", "script:1: 'Play' still shows after 0.5 s"}};
  for (const auto& c : cases) {
    target.frame = 0;
    EXPECT_EQ(Run(c.script), Status::Failed) << c.script;
    EXPECT_EQ(runner->error(), c.error);
    EXPECT_EQ(target.frame, 30) << c.script;
  }
}

TEST_F(ScriptRunnerTest, PressHoldsUntilReleaseAtThePressPosition) {
  // The wait fills frames 1 to 60, so the release falls in 61. The release uses that frame up, so
  // the screenshot comes in 62.
  EXPECT_EQ(Run("press Play\nwait 1\nrelease Play\nscreenshot b.png"), Status::Finished);
  EXPECT_THAT(target.log, ElementsAre("0: down 100,50", "61: up 100,50", "62: screenshot b.png"));
}

TEST_F(ScriptRunnerTest, ReleaseAfterTheWidgetMovedStillLiftsWhereItWentDown) {
  // Steps the runner by hand to move the widget between press and release.
  auto script = ParseScript("press Play\nrelease Play");
  runner.emplace(std::move(script).Value(), target);
  runner->BeforeFrame(kStep);
  target.widgets["Play"].centre = {5, 5};
  target.frame = 1;
  runner->BeforeFrame(kStep);
  EXPECT_THAT(target.log, ElementsAre("0: down 100,50", "1: up 100,50"));
}

TEST_F(ScriptRunnerTest, FailsWithTheLineAndReasonWithoutTouchingTheGame) {
  target.widgets["Hidden"] = {{1, 1}, false, true};
  target.widgets["Locked"] = {{1, 1}, true, false};
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 1\ntap Missing", "script:2: no active widget named 'Missing'"},
      {"tap Hidden", "script:1: widget 'Hidden' is not visible"},
      {"\npress Locked", "script:2: widget 'Locked' is not interactable"},
      {"release Play", "script:1: 'Play' is not pressed"},
      {"press Play\ntap Play", "script:2: the pointer is still holding 'Play'"},
      {"press Play\nrelease Other", "script:2: 'Other' is not pressed"},
  };
  for (const auto& c : cases) {
    target.log.clear();
    target.frame = 0;
    EXPECT_EQ(Run(c.script), Status::Failed) << c.script;
    EXPECT_EQ(runner->error(), c.error);
    // Two cases press Play before they fail, so a down entry is allowed. An up must not appear:
    // the failing line may not lift the pointer.
    for (const auto& entry : target.log) EXPECT_EQ(entry.find("up"), std::string::npos) << entry;
  }
}

TEST_F(ScriptRunnerTest, AnErrorQuotesOnlyTheStartOfAHugeWidgetName) {
  const std::string name(50 * 1024 * 1024, 'W');
  EXPECT_EQ(Run("tap " + name), Status::Failed);
  EXPECT_EQ(runner->error(),
            "script:1: no active widget named '" + std::string(80, 'W') + "... (52428800 bytes)'");
}

TEST_F(ScriptRunnerTest, ScreenshotFailureIsAScriptFailure) {
  target.screenshotFails = true;
  EXPECT_EQ(Run("wait 0.1\nscreenshot x.png"), Status::Failed);
  EXPECT_EQ(runner->error(), "script:2: screenshot failed: no renderer");
}

TEST_F(ScriptRunnerTest, RestartThatCannotStartTheGameFailsTheScript) {
  target.restartFails = true;
  EXPECT_EQ(Run("restart\ntap Play"), Status::Failed);
  EXPECT_EQ(runner->error(), "script:1: restart failed: assets/config/core.json: bad");
}

TEST_F(ScriptRunnerTest, QuitStopsBeforeTheRestAndRestartGoesOn) {
  // The last line would fail the script, so Finished shows that quit ended it first. Restart takes
  // no frame: the tap goes down in frame 0 too.
  EXPECT_EQ(Run("restart\ntap Play\nquit\ntap Missing"), Status::Finished);
  EXPECT_THAT(target.log, ElementsAre("0: restart", "0: down 100,50", "1: up 100,50"));
  // Once finished it stays finished.
  EXPECT_EQ(runner->BeforeFrame(kStep), Status::Finished);
}

TEST_F(ScriptRunnerTest, ClockCommandsMoveTheGameClock) {
  const auto start = *ParseUtc("2026-12-23T10:00:00Z");
  // Frozen so that no real time passes between the commands and the exact comparisons below.
  engine::Clock::Freeze();
  engine::Clock::Set(start);
  EXPECT_EQ(Run("clock +2h\nclock +30m\nclock +15s"), Status::Finished);
  EXPECT_EQ(engine::Clock::Now() - start, std::chrono::seconds(2 * 3600 + 30 * 60 + 15));
  EXPECT_EQ(Run("clock set 2027-01-01T00:00:00Z"), Status::Finished);
  EXPECT_EQ(engine::Clock::Now(), *ParseUtc("2027-01-01T00:00:00Z"));

  EXPECT_EQ(Run("clock set 2261-12-01T00:00:00Z\nclock +876000h"), Status::Failed);
  EXPECT_EQ(runner->error(), "script:2: the clock cannot go past 2261-12-31T23:59:59Z");
  EXPECT_EQ(engine::Clock::UtcNow(), (engine::DateTime{2261, 12, 1, 0, 0, 0}));
}

TEST_F(ScriptRunnerTest, DumpWritesWidgetsThenRegisteredMembersIntoNewFolders) {
  platform_test::TempFolder folder;
  const auto file = folder.Path() / "deep" / "er" / "state.json";
  auto save = engine::DumpRegistry::Add("save", [] {
    return nlohmann::ordered_json{{"coins", 7}};
  });
  // Registered under the same name as the target's own list; the expected text shows that the list
  // stays and the 1 is left out.
  auto clash = engine::DumpRegistry::Add("widgets", [] { return nlohmann::ordered_json(1); });
  EXPECT_EQ(Run("dump " + file.string()), Status::Finished);
  std::ifstream in(file);
  const auto state = nlohmann::ordered_json::parse(in);
  EXPECT_EQ(state.dump(), R"({"widgets":[{"name":"Play","visible":true}],"save":{"coins":7}})");
}

TEST_F(ScriptRunnerTest, DumpIntoAnUnwritablePlaceFails) {
  platform_test::TempFolder folder;
  // A regular file stands where the dump needs a folder. The second dump names an existing folder
  // as the file itself, so it fails at writing instead.
  std::ofstream(folder.Path() / "file") << "x";
  EXPECT_EQ(Run("dump " + (folder.Path() / "file" / "state.json").string()), Status::Failed);
  EXPECT_TRUE(runner->error().starts_with("script:1: cannot create folder")) << runner->error();
  EXPECT_EQ(Run("dump " + folder.Path().string()), Status::Failed);
  EXPECT_TRUE(runner->error().starts_with("script:1: cannot write")) << runner->error();
}

}  // namespace
}  // namespace app
