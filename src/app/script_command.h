#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/platform/clock.h"

namespace app {

namespace command {
struct Wait {
  double seconds;
};
struct Tap {
  // A widget's name, or "@" and a JSON pointer into the state dump whose value names the widget
  // at the moment of the tap ("@/tutorial/pointing").
  std::string widget;
  // tap-if: a widget that is missing, hidden or not pressable is skipped, not a failure.
  bool ifPressable = false;
};
// wait-for / wait-gone: frames until the widget can be pressed (is gone from view), at most
// `seconds` of them; still waiting then is a failure.
struct WaitFor {
  std::string widget;
  double seconds;
  bool gone = false;
};
struct Press {
  std::string widget;
};
struct Release {
  std::string widget;
};
struct Key {
  engine::KeyPress press;
};
struct AdvanceClock {
  engine::Clock::Duration by;
};
struct SetClock {
  engine::Clock::TimePoint to;
};
struct Screenshot {
  std::filesystem::path file;
};
struct Dump {
  std::filesystem::path file;
};
struct Restart {};
struct Quit {};
}  // namespace command

using Command =
    std::variant<command::Wait, command::WaitFor, command::Tap, command::Press, command::Release,
                 command::Key, command::AdvanceClock, command::SetClock, command::Screenshot,
                 command::Dump, command::Restart, command::Quit>;

// One command with the script line it came from, for error reports.
struct ScriptLine {
  int line;
  Command command;
};

using Script = std::vector<ScriptLine>;

}  // namespace app
