/*
 * Keeps named callbacks in a vector and runs them on demand into one ordered JSON object.
 */
#include "engine/automation/dump_registry.h"

#include <algorithm>

namespace engine {

Subscription DumpRegistry::Add(std::string name, Member member) {
  std::erase_if(entries_, [&name](const Entry& e) { return e.name == name; });
  // Removal goes by id, not name: when a replaced member's Subscription ends later, the newer
  // member of the same name must stay.
  const int id = nextId_++;
  entries_.push_back({std::move(name), std::move(member), id});
  return Subscription(
      [id] { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); });
}

nlohmann::ordered_json DumpRegistry::Collect() {
  // A member may register or drop others while it runs.
  const auto snapshot = entries_;
  auto result = nlohmann::ordered_json::object();
  for (const auto& entry : snapshot) result[entry.name] = entry.member();
  return result;
}

}  // namespace engine
