/*
 * Turns script text into a list of typed commands and stops at the first fault. ParseScript cuts
 * the text into lines, strips comments and blanks, splits off the first word and lets ParseCommand
 * choose a parser for the rest; LoadScript only supplies the text. The command parsers fail with a
 * bare reason, and ParseScript puts the line number in front of it. The views they pass around
 * point into the current line's buffer, so text a command keeps is copied into its own string or
 * path.
 */
#include "app/script_parser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "app/utc_text.h"
#include "engine/platform/char_conv.h"
#include "engine/platform/clock.h"
#include "engine/platform/excerpt.h"
#include "engine/platform/json_text.h"

namespace app {
namespace {

using ParsedCommand = engine::Result<Command>;

// The carriage return counts as a blank because getline leaves it at the end of a line that ends
// in CR LF.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A "#" opens a comment only where a word could start, so names may still contain one.
std::string_view StripComment(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // "tap a#b" keeps its whole name, while "tap a #b" is cut to "tap a ", whose last blank the
    // caller trims.
    if (text[i] == '#' && (i == 0 || IsBlank(text[i - 1]))) return text.substr(0, i);
  }
  return text;
}

engine::Failure Fault(std::string text) {
  return engine::Failure{std::move(text)};
}

engine::Result<double> ParseSeconds(std::string_view word, std::string_view arg) {
  double seconds = 0;
  auto [end, error] = engine::FromChars(arg.data(), arg.data() + arg.size(), seconds);
  // The number must use up the whole argument, so "5s" is refused and not read as 5. The finite
  // check also stops NaN, which compares false here and against the day limit below.
  if (arg.empty() || error != std::errc() || end != arg.data() + arg.size() ||
      !std::isfinite(seconds) || seconds < 0) {
    return Fault(
        fmt::format("{} needs seconds (a number from 0 up), not '{}'", word, engine::Excerpt(arg)));
  }
  // Longer waits are typos that would keep a run going for ever.
  constexpr double kDay = 24 * 60 * 60;
  if (seconds > kDay)
    return Fault(fmt::format("{} is at most {} seconds (a day), not '{}'", word, kDay,
                             engine::Excerpt(arg)));
  return seconds;
}

ParsedCommand ParseWait(std::string_view arg) {
  auto seconds = ParseSeconds("wait", arg);
  if (!seconds) return Fault(seconds.Error());
  return Command{command::Wait{*seconds}};
}

// "NAME SECONDS": the name may hold blanks, the seconds are the last word.
ParsedCommand ParseWaitFor(std::string_view word, std::string_view arg) {
  // "Big Door 2.5" splits at its last blank into the name "Big Door" and 2.5 seconds. A single
  // word has no blank, so either the name or the time is missing.
  const size_t blank = arg.find_last_of(" \t");
  if (arg.empty() || blank == std::string_view::npos)
    return Fault(fmt::format("{} needs a widget name and the most seconds to wait", word));
  auto seconds = ParseSeconds(word, arg.substr(blank + 1));
  if (!seconds) return Fault(seconds.Error());
  return Command{
      command::WaitFor{std::string(Trim(arg.substr(0, blank))), *seconds, word == "wait-gone"}};
}

// "+90m", "+2h", "+30s"; at most a century, so the step cannot overflow the clock.
ParsedCommand ParseClockAdvance(std::string_view arg) {
  const auto bad =
      Fault(fmt::format("clock needs +N followed by h, m or s, not '{}'", engine::Excerpt(arg)));
  // The shortest valid step is like "+1s". This check also keeps the size arithmetic on the next
  // line from wrapping below zero.
  if (arg.size() < 3 || arg.front() != '+') return bad;
  // Drops the sign and the unit: "+90m" leaves "90".
  const std::string_view digits = arg.substr(1, arg.size() - 2);
  long long amount = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  // from_chars accepts a minus sign, so "+-5m" would parse as -5 without the last test.
  if (error != std::errc() || end != digits.data() + digits.size() || amount < 0) return bad;
  long long unitSeconds = 0;
  switch (arg.back()) {
    case 'h':
      unitSeconds = 3600;
      break;
    case 'm':
      unitSeconds = 60;
      break;
    case 's':
      unitSeconds = 1;
      break;
    default:
      return bad;
  }
  constexpr long long kCentury = 100LL * 366 * 24 * 3600;
  // Dividing the limit, not multiplying the amount, keeps the check itself from overflowing. In
  // hours the limit is 3162240000 / 3600 = 878400.
  if (amount > kCentury / unitSeconds)
    return Fault(fmt::format("clock step '{}' is too long", engine::Excerpt(arg)));
  return Command{command::AdvanceClock{std::chrono::seconds(amount * unitSeconds)}};
}

// First word and the trimmed rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // "clock set X" gives "clock" and "set X", which ParseClock splits once more. A lone word gets
  // an empty rest, which is what Bare demands.
  const size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), Trim(text.substr(blank))};
}

ParsedCommand ParseClock(std::string_view arg) {
  if (arg.starts_with("+")) return ParseClockAdvance(arg);
  const auto [word, time] = SplitWord(arg);
  if (word != "set")
    return Fault(fmt::format("clock needs +N{{h|m|s}} or set UTC, not '{}'", engine::Excerpt(arg)));
  if (auto to = ParseUtc(time)) return Command{command::SetClock{*to}};
  return Fault(
      fmt::format("clock set needs a UTC time like 2026-12-23T10:00:00Z, from {} to {}, "
                  "not '{}'",
                  engine::Clock::kEarliest.ToIso8601(), engine::Clock::kLatest.ToIso8601(),
                  engine::Excerpt(time)));
}

template <typename T>
ParsedCommand WithText(std::string_view word, std::string_view arg, std::string_view what) {
  // T needs a first member that can be built from a string, be it a widget name or a path. Further
  // members keep their defaults, so a plain tap has ifPressable false.
  if (arg.empty()) return Fault(fmt::format("{} needs {}", word, what));
  return Command{T{std::string(arg)}};
}

template <typename T>
ParsedCommand Bare(std::string_view word, std::string_view arg) {
  if (!arg.empty())
    return Fault(fmt::format("{} takes no argument, got '{}'", word, engine::Excerpt(arg)));
  return Command{T{}};
}

ParsedCommand ParseKey(std::string_view arg) {
  if (auto press = engine::Keyboard::FromName(arg)) return Command{command::Key{*press}};
  return Fault(fmt::format(
      "key needs a key: Escape, Space, Enter, 1 to 9, P, M, F1, F11 or ?, optionally after Alt+ "
      "(Alt+Enter), not '{}'",
      engine::Excerpt(arg)));
}

ParsedCommand ParseCommand(std::string_view word, std::string_view arg) {
  if (word == "wait") return ParseWait(arg);
  if (word == "wait-for" || word == "wait-gone") return ParseWaitFor(word, arg);
  if (word == "tap") return WithText<command::Tap>(word, arg, "a widget name");
  if (word == "tap-if") {
    if (arg.empty()) return Fault("tap-if needs a widget name");
    // Built by hand because WithText fills only the first member.
    return Command{command::Tap{std::string(arg), true}};
  }
  if (word == "press") return WithText<command::Press>(word, arg, "a widget name");
  if (word == "release") return WithText<command::Release>(word, arg, "a widget name");
  if (word == "key") return ParseKey(arg);
  if (word == "clock") return ParseClock(arg);
  if (word == "screenshot") return WithText<command::Screenshot>(word, arg, "a file name");
  if (word == "dump") return WithText<command::Dump>(word, arg, "a file name");
  if (word == "restart") return Bare<command::Restart>(word, arg);
  if (word == "quit") return Bare<command::Quit>(word, arg);
  return Fault(fmt::format("unknown command '{}'", engine::Excerpt(word)));
}

}  // namespace

engine::Result<Script> ParseScript(std::string_view text) {
  // Removed before splitting, or the mark would stick to the first word and make it an unknown
  // command.
  text = engine::JsonText::WithoutByteOrderMark(text);
  Script script;
  std::istringstream lines{std::string(text)};
  std::string raw;
  // Skipped lines are counted too, so the reported number matches the line in the text.
  for (int lineNumber = 1; std::getline(lines, raw); ++lineNumber) {
    const std::string_view line = Trim(StripComment(raw));
    if (line.empty()) continue;
    const auto [word, arg] = SplitWord(line);
    ParsedCommand command = ParseCommand(word, arg);
    if (!command) return Fault(fmt::format("script:{}: {}", lineNumber, command.Error()));
    // The next getline overwrites raw, and line, word and arg with it; only the command itself may
    // outlive this pass.
    script.push_back({lineNumber, std::move(command).Value()});
  }
  return script;
}

engine::Result<Script> LoadScript(const std::filesystem::path& file) {
  if (file == "-") {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) return Fault("script: cannot read the standard input");
    return ParseScript(text);
  }
  std::error_code error;
  std::ifstream in;
  // With the error code, a missing path gives false and does not throw. A folder is turned away
  // here because some platforms would open it as a stream.
  if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
  if (!in.is_open()) return Fault(fmt::format("script: cannot read '{}'", file.string()));
  return ParseScript(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace app
