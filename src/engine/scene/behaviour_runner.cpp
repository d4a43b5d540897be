/*
 * Keeps one list of raw behaviour pointers per pass and a queue for Start. Each behaviour stores
 * its index in every list, so removal needs no search. Removal leaves a null, and Sweep later
 * closes the gaps and renumbers. A behaviour receives no pass notification until RunStart has
 * marked it started.
 */
#include "engine/scene/behaviour_runner.h"

#include <algorithm>

#include "engine/scene/behaviour.h"

namespace engine {

namespace {

// Must equal the initial value of Behaviour's runnerSlots_.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

unsigned char Bit(std::size_t pass) {
  return static_cast<unsigned char>(1u << pass);
}

}  // namespace

void BehaviourRunner::Register(Behaviour* behaviour) {
  if (behaviour->registered_) return;
  behaviour->registered_ = true;
  for (std::size_t pass = 0; pass < kRunnerPasses; ++pass) {
    // A pass once found empty stays skipped when the behaviour is enabled again.
    if (behaviour->emptyPasses_ & Bit(pass)) continue;
    behaviour->runnerSlots_[pass] = passes_[pass].size();
    passes_[pass].push_back(behaviour);
  }
  // The queued flag prevents a second entry when a behaviour is disabled and enabled again before
  // RunStart.
  if (!behaviour->started_ && !behaviour->queuedForStart_) {
    behaviour->queuedForStart_ = true;
    startQueue_.emplace_back(behaviour);
  }
}

void BehaviourRunner::Unregister(Behaviour* behaviour) {
  if (!behaviour->registered_) return;
  behaviour->registered_ = false;
  for (std::size_t pass = 0; pass < kRunnerPasses; ++pass) Remove(behaviour, pass);
}

void BehaviourRunner::LeavePass(Behaviour* behaviour, RunnerPass pass) {
  const auto index = static_cast<std::size_t>(pass);
  behaviour->emptyPasses_ |= Bit(index);
  Remove(behaviour, index);
}

void BehaviourRunner::Remove(Behaviour* behaviour, std::size_t pass) {
  std::size_t& slot = behaviour->runnerSlots_[pass];
  if (slot == kNoSlot) return;
  // Nulling instead of erasing keeps the other slots valid and lets a behaviour leave in the
  // middle of a pass without shifting the entries still to come.
  passes_[pass][slot] = nullptr;
  slot = kNoSlot;
  holes_ = true;
}

void BehaviourRunner::RunStart() {
  // Behaviours registered during a Start call go into the emptied queue and wait for the next
  // RunStart.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& ref : queue) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    // Cleared even when Start is skipped below, so that the next enable can queue the behaviour
    // again.
    b->queuedForStart_ = false;
    if (b->started_ || b->IsDestroying()) continue;
    // Disabled before its first frame: Start waits for the next enable.
    if (!b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
}

template <typename F>
void BehaviourRunner::ForEachStarted(RunnerPass pass, F&& call) {
  // A reference to the vector, not iterators: a call may register behaviours and reallocate the
  // storage.
  const std::vector<Behaviour*>& list = passes_[static_cast<std::size_t>(pass)];
  // By index over a fixed count: behaviours enabled meanwhile wait for the next pass.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (b && b->started_ && !b->IsDestroying()) call(b);
  }
}

void BehaviourRunner::RunUpdate() {
  ForEachStarted(RunnerPass::Update, [](Behaviour* b) { b->Update(); });
}

void BehaviourRunner::RunLateUpdate() {
  ForEachStarted(RunnerPass::LateUpdate, [](Behaviour* b) { b->LateUpdate(); });
}

void BehaviourRunner::RunFixedUpdate() {
  ForEachStarted(RunnerPass::FixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
}

void BehaviourRunner::Sweep() {
  if (!holes_) return;
  for (std::size_t pass = 0; pass < kRunnerPasses; ++pass) {
    std::vector<Behaviour*>& list = passes_[pass];
    std::erase(list, nullptr);
    // Slots must follow the compaction, or Remove would null another entry: [A, null, C] becomes
    // [A, C], and C's slot goes from 2 to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->runnerSlots_[pass] = i;
  }
  holes_ = false;
}

}  // namespace engine
