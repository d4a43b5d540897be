#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

// Line-oriented log on stderr: every message becomes one "[info] text" or "[error] text" line.
class Log {
 public:
  static void Info(std::string_view message);
  static void Error(std::string_view message);

  template <typename... Args>
  requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format,
                                                 Args&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  template <typename... Args>
  requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> format,
                                                  Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  // Collects every line logged while it is alive so tests can assert on diagnostics.
  // Captures nest; stderr stays quiet while any silent capture is alive.
  class Capture {
   public:
    explicit Capture(bool alsoPrint = false);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Whole lines without the trailing newline, e.g. "[error] prefs.json is damaged".
    std::vector<std::string> Lines() const;
    // True when some captured line contains text.
    bool Contains(std::string_view text) const;

   private:
    friend class Log;
    bool alsoPrint_;
    std::vector<std::string> lines_;
  };

 private:
  static void Write(std::string_view level, std::string_view message);
};

}  // namespace engine
