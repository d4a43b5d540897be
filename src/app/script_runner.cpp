/*
 * Plays script commands in order against a target, with BeforeFrame as the loop. It hands the
 * command at next_ to its Run overload, whose outcome says whether to go straight on, let a frame
 * pass or stop. progress_ carries one command across frames and is cleared when next_ moves on,
 * while held_ outlives its command to tie a press to the later release. Fail stores the reason and
 * the lasting Failed status.
 */
#include "app/script_runner.h"

#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "app/script_target.h"
#include "engine/automation/dump_registry.h"
#include "engine/platform/clock.h"
#include "engine/platform/excerpt.h"

namespace app {
namespace {

// Frame steps are floats: a wait is over once less than this is left.
constexpr double kWaitTolerance = 1e-4;

// Relative paths stay relative to the working folder; missing parent folders are made.
std::string MakeParentFolders(const std::filesystem::path& file) {
  const auto parent = file.parent_path();
  std::error_code error;
  // Folders that already exist are not an error, so repeated dumps into one folder work.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  return error ? fmt::format("cannot create folder '{}': {}", parent.string(), error.message())
               : std::string();
}

// The widget a tap names: itself, or the name the state dump holds at the pointer after "@";
// empty when the dump holds no name there.
std::string TappedWidget(const std::string& widget) {
  if (!widget.starts_with('@')) return widget;
  // Collected afresh for each tap, since the name at the pointer may change while the script runs.
  const nlohmann::ordered_json state = engine::DumpRegistry::Collect();
  try {
    // "@/tutorial/pointing" becomes "/tutorial/pointing". Malformed pointer text throws, and the
    // handler below treats it like a missing name.
    const nlohmann::ordered_json::json_pointer pointer(widget.substr(1));
    if (!state.contains(pointer)) return "";
    const auto& value = state.at(pointer);
    return value.is_string() ? value.get<std::string>() : "";
  } catch (const nlohmann::json::exception&) {
    return "";
  }
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptTarget& target)
    : script_(std::move(script)), target_(target) {}

ScriptRunner::Status ScriptRunner::BeforeFrame(float frameStep) {
  // Once Finished or Failed, the loop is not entered again and later calls repeat that status.
  while (status_ == Status::Running) {
    if (quit_ || next_ >= script_.size()) {
      status_ = Status::Finished;
      break;
    }
    const Outcome outcome =
        std::visit([this, frameStep](const auto& command) { return Run(command, frameStep); },
                   script_[next_].command);
    if (outcome == Outcome::Failed) break;
    // NeedsFrame keeps next_ and progress_, so the next call resumes the same command.
    if (outcome != Outcome::NeedsFrame) {
      ++next_;
      progress_ = {};
    }
    // DoneAfterFrame returns as well, with next_ already moved on: the following command starts
    // only after this frame has run.
    if (outcome != Outcome::Done) return status_;
  }
  return status_;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Wait& wait, float frameStep) {
  if (!progress_.started) {
    progress_.started = true;
    progress_.waitLeft = wait.seconds;
  }
  if (progress_.waitLeft <= kWaitTolerance) return Outcome::Done;
  // The coming frame is counted before it runs. A wait of 0.05 with steps of 0.02 leaves 0.03,
  // 0.01, then -0.01, so it takes three frames; a wait of 0 takes none.
  progress_.waitLeft -= frameStep;
  return progress_.waitLeft <= kWaitTolerance ? Outcome::DoneAfterFrame : Outcome::NeedsFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::WaitFor& wait, float frameStep) {
  if (!progress_.started) {
    progress_.started = true;
    progress_.waitLeft = wait.seconds;
  }
  // Probed before the time is checked, so a widget that is ready after the last frame still
  // counts, and a limit of 0 still gets one look.
  const auto probe = target_.FindWidget(wait.widget);
  const bool shown = probe && probe->visible;
  if (wait.gone ? !shown : shown && probe->interactable) return Outcome::Done;
  if (progress_.waitLeft <= kWaitTolerance) {
    if (wait.gone)
      return Fail(
          fmt::format("'{}' still shows after {} s", engine::Excerpt(wait.widget), wait.seconds));
    return Fail(fmt::format("'{}' cannot be pressed after {} s", engine::Excerpt(wait.widget),
                            wait.seconds));
  }
  progress_.waitLeft -= frameStep;
  return Outcome::NeedsFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Tap& tap, float) {
  // Second call of the same tap: the pointer goes up where it went down, even if the widget has
  // moved since.
  if (progress_.started) {
    target_.PointerUp(progress_.position);
    return Outcome::DoneAfterFrame;
  }
  const std::string widget = TappedWidget(tap.widget);
  // Tested before the empty-name failure, so tap-if skips where tap would fail. It also skips
  // while a press holds the pointer.
  if (tap.ifPressable && !IsPressable(widget)) return Outcome::Done;
  if (widget.empty()) return Fail(fmt::format("the dump names no widget at {}", tap.widget));
  const auto position = PressablePosition(widget);
  // PressablePosition has already recorded the reason through Fail.
  if (!position) return Outcome::Failed;
  target_.PointerDown(*position);
  progress_ = {.started = true, .position = *position};
  return Outcome::NeedsFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Press& press, float) {
  const auto position = PressablePosition(press.widget);
  if (!position) return Outcome::Failed;
  target_.PointerDown(*position);
  // The position is kept so that the release lifts the pointer at the same spot without looking up
  // the widget again.
  held_ = Held{press.widget, *position};
  return Outcome::DoneAfterFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Release& release, float) {
  if (!held_ || held_->widget != release.widget) {
    return Fail(fmt::format("'{}' is not pressed", engine::Excerpt(release.widget)));
  }
  target_.PointerUp(held_->position);
  held_.reset();
  return Outcome::DoneAfterFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Key& key, float) {
  target_.KeyPress(key.press);
  return Outcome::DoneAfterFrame;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::AdvanceClock& advance, float) {
  // The parser limits only the size of the step; whether it fits depends on the clock's time at
  // this moment.
  if (!engine::Clock::CanAdvance(advance.by)) {
    return Fail(fmt::format("the clock cannot go past {}", engine::Clock::kLatest.ToIso8601()));
  }
  engine::Clock::Advance(advance.by);
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::SetClock& set, float) {
  engine::Clock::Set(set.to);
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Screenshot& screenshot, float) {
  if (std::string error = MakeParentFolders(screenshot.file); !error.empty()) {
    return Fail(std::move(error));
  }
  const auto saved = target_.Screenshot(screenshot.file);
  if (!saved) return Fail(fmt::format("screenshot failed: {}", saved.Error()));
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Dump& dump, float) {
  if (std::string error = MakeParentFolders(dump.file); !error.empty()) {
    return Fail(std::move(error));
  }
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  state["widgets"] = target_.Widgets();
  const auto members = engine::DumpRegistry::Collect();
  for (const auto& [name, value] : members.items()) {
    // A registry member called "widgets" is left out so that it cannot replace the target's list.
    if (name != "widgets") state[name] = value;
  }
  std::ofstream out(dump.file, std::ios::binary | std::ios::trunc);
  out << state.dump(2) << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails at the end.
  out.close();
  if (!out) return Fail(fmt::format("cannot write '{}'", dump.file.string()));
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Restart&, float) {
  // The hold is forgotten without a PointerUp, so releasing that widget after a restart fails
  // until it is pressed again.
  held_.reset();
  const auto restarted = target_.Restart();
  if (!restarted) return Fail(fmt::format("restart failed: {}", restarted.Error()));
  return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::Run(const command::Quit&, float) {
  // Done sends BeforeFrame round its loop once more, where quit_ ends the script before any later
  // command runs.
  quit_ = true;
  return Outcome::Done;
}

bool ScriptRunner::IsPressable(const std::string& widget) {
  const auto probe = target_.FindWidget(widget);
  return !held_ && probe && probe->visible && probe->interactable;
}

std::optional<glm::vec2> ScriptRunner::PressablePosition(const std::string& widget) {
  const auto probe = target_.FindWidget(widget);
  // The order decides which reason is reported: a held pointer comes before anything wrong with
  // the widget.
  if (held_)
    Fail(fmt::format("the pointer is still holding '{}'", engine::Excerpt(held_->widget)));
  else if (!probe)
    Fail(fmt::format("no active widget named '{}'", engine::Excerpt(widget)));
  else if (!probe->visible)
    Fail(fmt::format("widget '{}' is not visible", engine::Excerpt(widget)));
  else if (!probe->interactable)
    Fail(fmt::format("widget '{}' is not interactable", engine::Excerpt(widget)));
  else
    return probe->centre;
  return std::nullopt;
}

ScriptRunner::Outcome ScriptRunner::Fail(std::string reason) {
  // next_ still points at the running command, because BeforeFrame moves it only after Run
  // returns.
  error_ = fmt::format("script:{}: {}", script_[next_].line, reason);
  status_ = Status::Failed;
  return Outcome::Failed;
}

}  // namespace app
