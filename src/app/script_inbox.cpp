/*
 * Keeps at most one parsed script waiting between whoever posts it and whoever takes it, next to
 * one state and error text that Post and Report overwrite.
 */
#include "app/script_inbox.h"

#include <utility>

#include "app/script_parser.h"

namespace app {
namespace {

struct Inbox {
  std::optional<Script> posted;
  ScriptInbox::State state = ScriptInbox::State::Idle;
  std::string error;
};

Inbox& TheInbox() {
  static Inbox inbox;
  return inbox;
}

}  // namespace

void ScriptInbox::Post(std::string_view text) {
  auto parsed = ParseScript(text);
  if (!parsed) {
    // Drops a script still waiting, so Take cannot hand out an older one after a Failed post.
    TheInbox().posted.reset();
    Report(State::Failed, parsed.Error());
    return;
  }
  TheInbox().posted = std::move(parsed).Value();
  Report(State::Running);
}

std::optional<Script> ScriptInbox::Take() {
  // The exchange empties the slot; moving out of the optional alone would leave it engaged.
  return std::exchange(TheInbox().posted, std::nullopt);
}

void ScriptInbox::Report(State state, std::string error) {
  TheInbox().state = state;
  TheInbox().error = std::move(error);
}

ScriptInbox::State ScriptInbox::state() {
  return TheInbox().state;
}

const std::string& ScriptInbox::error() {
  return TheInbox().error;
}

}  // namespace app
