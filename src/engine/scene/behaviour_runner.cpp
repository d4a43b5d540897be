#include "engine/scene/behaviour_runner.h"

#include <algorithm>

#include "engine/scene/behaviour.h"

namespace engine {

constexpr size_t kNoSlot = static_cast<size_t>(-1);

void BehaviourRunner::Register(Behaviour* behaviour) {
  if (behaviour->runnerSlot_ != kNoSlot) return;
  behaviour->runnerSlot_ = slots_.size();
  slots_.push_back(behaviour);
  if (!behaviour->started_ && !behaviour->queuedForStart_) {
    behaviour->queuedForStart_ = true;
    startQueue_.emplace_back(behaviour);
  }
}

void BehaviourRunner::Unregister(Behaviour* behaviour) {
  if (behaviour->runnerSlot_ == kNoSlot) return;
  slots_[behaviour->runnerSlot_] = nullptr;
  behaviour->runnerSlot_ = kNoSlot;
  holes_ = true;
}

void BehaviourRunner::RunStart() {
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& ref : queue) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    b->queuedForStart_ = false;
    if (b->started_ || b->IsDestroying()) continue;
    // Disabled before its first frame: Start waits for the next enable.
    if (!b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
}

template <typename F>
void BehaviourRunner::ForEachStarted(F&& call) {
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = slots_[i];
    if (b && b->started_ && !b->IsDestroying()) call(b);
  }
}

void BehaviourRunner::RunUpdate() {
  ForEachStarted([](Behaviour* b) { b->Update(); });
}

void BehaviourRunner::RunLateUpdate() {
  ForEachStarted([](Behaviour* b) { b->LateUpdate(); });
}

void BehaviourRunner::RunFixedUpdate() {
  ForEachStarted([](Behaviour* b) { b->FixedUpdate(); });
}

void BehaviourRunner::Sweep() {
  if (!holes_) return;
  std::erase(slots_, nullptr);
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->runnerSlot_ = i;
  holes_ = false;
}

}  // namespace engine
