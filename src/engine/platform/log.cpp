/*
 * Formats each message into one line, hands it to every live capture and then prints it unless a
 * capture forbids that. Captures register themselves on construction and leave on destruction, and
 * one mutex covers the list, the captured lines and the write.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// One lock orders stderr lines across threads and guards the captures.
std::mutex& LogMutex() {
  // A function-local static is built on first use, so logging works even during another file's
  // static initialization.
  static std::mutex mutex;
  return mutex;
}

std::vector<Log::Capture*>& ActiveCaptures() {
  static std::vector<Log::Capture*> captures;
  return captures;
}

}  // namespace

void Log::Info(std::string_view message) {
  Write("info", message);
}

void Log::Error(std::string_view message) {
  Write("error", message);
}

void Log::Write(std::string_view level, std::string_view message) {
  std::string line = fmt::format("[{}] {}", level, message);
  std::lock_guard lock(LogMutex());
  bool print = true;
  for (Capture* capture : ActiveCaptures()) {
    capture->lines_.push_back(line);
    // One silent capture is enough to stop printing; with no captures, print stays true.
    print = print && capture->alsoPrint_;
  }
  if (print) {
    line += '\n';
    // A single write keeps the line whole even when other processes share stderr.
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

Log::Capture::Capture(bool alsoPrint) : alsoPrint_(alsoPrint) {
  std::lock_guard lock(LogMutex());
  ActiveCaptures().push_back(this);
}

Log::Capture::~Capture() {
  std::lock_guard lock(LogMutex());
  // Removal is by address, so captures may end in any order.
  std::erase(ActiveCaptures(), this);
}

std::vector<std::string> Log::Capture::Lines() const {
  std::lock_guard lock(LogMutex());
  return lines_;
}

bool Log::Capture::Contains(std::string_view text) const {
  std::lock_guard lock(LogMutex());
  return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
    return line.find(text) != std::string::npos;
  });
}

}  // namespace engine
