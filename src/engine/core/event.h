#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Unsubscribes when destroyed, so a listener that dies is never called again.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept
      : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (unsubscribe_) std::exchange(unsubscribe_, {})();
  }
  bool Active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// Multicast callback list, called in subscription order. Emitting walks a snapshot, so listeners
// added during an emit wait for the next one and listeners removed during an emit (or a nested
// one) are skipped. Subscriptions may outlive the event; ending them then does nothing.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto s = weakSlot.lock();
      if (!s) return;
      s->alive = false;
      if (auto state = weakState.lock()) state->Sweep();
    });
  }

  // A listener may destroy the event itself: the emit finishes its snapshot on a state it holds.
  void Invoke(Args... args) const {
    const std::shared_ptr<State> state = state_;
    auto snapshot = state->slots;
    ++state->emitting;
    for (const auto& slot : snapshot) {
      if (slot->alive) slot->listener(args...);
    }
    --state->emitting;
    state->Sweep();
  }

  size_t ListenerCount() const {
    return std::count_if(state_->slots.begin(), state_->slots.end(),
                         [](const auto& s) { return s->alive; });
  }
  void Clear() {
    for (auto& slot : state_->slots) slot->alive = false;
    state_->Sweep();
  }

 private:
  struct Slot {
    Listener listener;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int emitting = 0;
    void Sweep() {
      if (emitting == 0) std::erase_if(slots, [](const auto& s) { return !s->alive; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The press list of a button: listeners owned by the list, cleared wholesale by their owner.
class ActionList {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  // Runs over a copy: a listener may rewire the list it was called from.
  void Invoke() const {
    auto snapshot = listeners_;
    for (auto& listener : snapshot) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
