#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/script_command.h"

namespace app {

// Scripts handed to a running game from outside its command line: the web page posts them
// (from its address or from a test driving it). The launcher takes one before a frame and runs
// it while the game goes on; unlike a --script run, the game keeps running when it ends.
class ScriptInbox {
 public:
  enum class State { Idle, Running, Finished, Failed };

  // Parses text as a script file; a faulty script is refused at once (Failed, with the reason),
  // and one still running is replaced.
  static void Post(std::string_view text);
  // The script posted since the last call, if any.
  static std::optional<Script> Take();

  static void Report(State state, std::string error = {});
  static State state();
  // "script:<line>: <reason>" when the last script failed, else empty.
  static const std::string& error();
};

}  // namespace app
