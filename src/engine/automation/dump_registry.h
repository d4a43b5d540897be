#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"

namespace engine {

// Members that the game adds to the automation state dump ("save", "currency", ...). A member
// stays registered while its Subscription lives, so a manager keeps it as a field and a dead
// manager never reports.
class DumpRegistry {
 public:
  using Member = std::function<nlohmann::ordered_json()>;

  // Adding a name that is already registered replaces the earlier member. "widgets" is taken by
  // the dump itself.
  [[nodiscard]] static Subscription Add(std::string name, Member member);
  // Every member's current value, in registration order.
  static nlohmann::ordered_json Collect();

 private:
  struct Entry {
    std::string name;
    Member member;
    int id;
  };
  static inline std::vector<Entry> entries_;
  static inline int nextId_ = 0;
};

}  // namespace engine
