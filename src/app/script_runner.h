#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/script_command.h"

namespace app {

class ScriptTarget;

// Plays a parsed script against a target, one frame at a time. Pointer commands take frames
// (tap: down in one frame, up in the next), a key press takes one frame, and wait takes as many
// frames as its real seconds; everything else runs between frames. There is one pointer: a press
// holds it until its release.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  ScriptRunner(Script script, ScriptTarget& target);

  // Call before every frame with that frame's real step; runs commands until one needs the frame.
  // Running: run the frame. Finished: the script ended or quit. Failed: see error().
  Status BeforeFrame(float frameStep);
  // "script:<line>: <reason>" once BeforeFrame has failed.
  const std::string& error() const { return error_; }

 private:
  // What the current command still needs; cleared when the next command starts.
  struct Progress {
    bool started = false;
    double waitLeft = 0;
    glm::vec2 position{0, 0};
  };
  struct Held {
    std::string widget;
    glm::vec2 position;
  };
  enum class Outcome { Done, NeedsFrame, DoneAfterFrame, Failed };

  Outcome Run(const command::Wait& wait, float frameStep);
  Outcome Run(const command::WaitFor& wait, float frameStep);
  Outcome Run(const command::Tap& tap, float frameStep);
  Outcome Run(const command::Press& press, float frameStep);
  Outcome Run(const command::Release& release, float frameStep);
  Outcome Run(const command::Key& key, float frameStep);
  Outcome Run(const command::AdvanceClock& advance, float frameStep);
  Outcome Run(const command::SetClock& set, float frameStep);
  Outcome Run(const command::Screenshot& screenshot, float frameStep);
  Outcome Run(const command::Dump& dump, float frameStep);
  Outcome Run(const command::Restart& restart, float frameStep);
  Outcome Run(const command::Quit& quit, float frameStep);

  // A player could press the widget now with a free pointer.
  bool IsPressable(const std::string& widget);
  // The centre of a widget a player could press now with a free pointer; else fails the script.
  std::optional<glm::vec2> PressablePosition(const std::string& widget);
  Outcome Fail(std::string reason);

  Script script_;
  ScriptTarget& target_;
  size_t next_ = 0;
  Progress progress_;
  bool quit_ = false;
  // The one pointer, while a press holds it.
  std::optional<Held> held_;
  std::string error_;
  Status status_ = Status::Running;
};

}  // namespace app
