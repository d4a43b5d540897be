/*
 * Runs a state machine of clips over the transforms below one object. Enter makes a state current,
 * binds its tracks to transforms and writes the first pose; each Update then takes a due
 * transition, advances the clip, fires the events passed and samples the new pose. Listeners may
 * enter another state in the middle of that, so generation_ grows on every Enter and the advancing
 * code gives up when it has changed. A current_ of -1 means no state, and Enter's helpers need a
 * valid one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Used for a state without a clip. Its zero duration ends the state on the first positive advance.
const AnimationClip kEmptyClip{0.0f, false, {}, {}};

const AnimationClip& ClipOf(const AnimatorState& state) {
  return state.clip ? *state.clip : kEmptyClip;
}

uint8_t Bit(AnimatedProperty property) {
  return static_cast<uint8_t>(1u << static_cast<int>(property));
}

// Walks one name at a time: "Body/Arm" looks up "Body", then "Arm" below it. A name not found ends
// the walk with null, and an empty path gives the root itself.
Transform* FindPath(Transform* root, const std::string& path) {
  Transform* t = root;
  size_t start = 0;
  while (t && start < path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    t = t->Find(path.substr(start, end - start));
    start = end + 1;
  }
  return t;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ResolveRoutes();
  // The old index belongs to the previous controller and must be dropped before Enter reads the
  // state it leaves. On an inactive object no state is entered here; OnEnable does it later.
  current_ = -1;
  if (controller_ && !controller_->states.empty() && IsActiveAndEnabled()) Enter(0);
}

void Animator::Play(const std::string& state) {
  const int index = FindState(state);
  if (index < 0) {
    Log::Error("Animator on {}: no state {}", gameObject()->name(), state);
    return;
  }
  Enter(index);
}

void Animator::SetBool(const std::string& name, bool value) {
  bool& slot = parameters_[name];
  // A new name starts as false, so first setting it to false changes nothing and leaves the routes
  // alone.
  if (slot == value) return;
  slot = value;
  routesDue_ = true;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  const AnimatorState* state = State();
  return state ? state->name : kNone;
}

void Animator::OnEnable() {
  current_ = -1;
  if (controller_ && !controller_->states.empty()) Enter(0);
}

void Animator::Update() {
  if (!State()) return;
  TakeTransition();
  // The state is read again because the transition may have replaced it, and the new state's speed
  // applies.
  Advance(Time::deltaTime() * State()->speed);
}

const AnimatorState* Animator::State() const {
  return current_ >= 0 ? &controller_->states[current_] : nullptr;
}

int Animator::FindState(const std::string& name) const {
  if (!controller_) return -1;
  const auto& states = controller_->states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::ResolveRoutes() {
  routesDue_ = true;
  routes_.clear();
  firstOfName_.clear();
  if (!controller_) return;
  for (const AnimatorState& state : controller_->states)
    firstOfName_.push_back(FindState(state.name));
  for (const AnimatorTransition& transition : controller_->transitions) {
    const int from = transition.from.empty() ? kAnyState : FindState(transition.from);
    const int to = FindState(transition.to);
    // A transition to nowhere is never taken.
    if (to < 0) continue;
    // FindState reports an unknown name as -1, the same value as kAnyState. Without the change to
    // kNoState, a misspelt source would match every state. Taking the parameter's address also
    // creates it as false, so a transition waiting for false can match before anyone sets it.
    routes_.push_back({from < 0 && !transition.from.empty() ? kNoState : from, to,
                       &parameters_[transition.parameter], transition.value});
  }
}

void Animator::Enter(int state) {
  const AnimatorState* previous = State();
  // With states Walk 1, Attack 2 and Hit 3, the last two returning on end, going from 1 to 2
  // stores 1 and going on to 3 keeps it, so Hit ends in Walk. With no previous state the way back
  // is the default, 0.
  if (!controller_->states[state].returnOnEnd) {
    returnTo_ = -1;
  } else if (!previous || !previous->returnOnEnd) {
    // A state interrupting another one of its kind keeps the original way back.
    returnTo_ = previous ? current_ : 0;
  }
  current_ = state;
  routesDue_ = true;
  time_ = 0.0f;
  ended_ = false;
  // Re-entering the same state counts too, which a comparison of current_ would miss.
  ++generation_;
  // Sample looks up targets through trackBindings_, so binding has to come first.
  Bind();
  Sample();
}

void Animator::Bind() {
  const AnimationClip& clip = ClipOf(*State());
  trackBindings_.clear();
  std::vector<uint8_t> animated(bindings_.size(), 0);
  for (const auto& track : clip.tracks) {
    const size_t index = BindingFor(track.path);
    trackBindings_.push_back(index);
    // BindingFor may have appended a binding, so the flags grow before they are indexed.
    animated.resize(bindings_.size(), 0);
    animated[index] |= Bit(track.property);
  }
  // What the last clip moved and this one does not goes back to its rest pose.
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    // If the last clip drove position and rotation (bits 1 and 2, together 3) and this one drives
    // only position (1), 3 & ~1 leaves 2, and only the rotation is reset.
    const uint8_t released = b.animated & ~animated[i];
    b.animated = animated[i];
    Transform* t = b.target.Get();
    if (!t || !released) continue;
    if (released & Bit(AnimatedProperty::LocalPosition)) t->SetLocalPosition(b.restPosition);
    if (released & Bit(AnimatedProperty::RotationZ)) t->SetLocalRotation(b.restRotation);
    if (released & Bit(AnimatedProperty::LocalScale)) t->SetLocalScale(b.restScale);
  }
}

// The rest pose is read when a path first resolves, before this animator moves that transform
// through it. A missing or destroyed target is looked up again on the next bind and replaced in
// its old slot, so stored indices stay right.
size_t Animator::BindingFor(const std::string& path) {
  auto it = bindingByPath_.find(path);
  if (it != bindingByPath_.end() && it->second < bindings_.size() && bindings_[it->second].target) {
    return it->second;
  }
  Binding binding;
  if (Transform* t = FindPath(transform(), path)) {
    binding.target = t;
    binding.restPosition = t->localPosition();
    binding.restRotation = t->localRotation();
    binding.restScale = t->localScale();
  }
  if (it != bindingByPath_.end()) {
    bindings_[it->second] = binding;
    return it->second;
  }
  bindings_.push_back(binding);
  bindingByPath_.emplace(path, bindings_.size() - 1);
  return bindings_.size() - 1;
}

void Animator::TakeTransition() {
  if (!routesDue_) return;
  routesDue_ = false;
  // Routes name states by the first index of their name, so a duplicate must be mapped the same
  // way before comparing.
  const int current = firstOfName_[static_cast<size_t>(current_)];
  for (const Route& route : routes_) {
    if (route.from != kAnyState && route.from != current) continue;
    // Skipping a route to the current state keeps an any-state transition whose bool stays true
    // from restarting its clip on each Update.
    if (route.to == current || *route.parameter != route.value) continue;
    Enter(route.to);
    return;
  }
}

void Animator::Advance(float delta) {
  const AnimationClip& clip = ClipOf(*State());
  if (delta <= 0.0f || ended_) return;
  float to = time_ + delta;
  if (clip.loop && clip.duration > 0.0f) {
    float from = time_;
    // One long frame can cross several cycles. With duration 1, time 0.9 and delta 1.2, events
    // fire over [0.9, 1), [0, 1) and [0, 0.1), and the playhead stops at about 0.1.
    while (to >= clip.duration) {
      // On false a listener has entered a state or disabled the animator. Going on would overwrite
      // the new state's time with the old clip's.
      if (!FireEvents(from, clip.duration)) return;
      to -= clip.duration;
      from = 0.0f;
    }
    if (!FireEvents(from, to)) return;
    time_ = to;
    Sample();
    return;
  }
  const float end = std::min(to, clip.duration);
  if (!FireEvents(time_, end)) return;
  time_ = end;
  if (to < clip.duration) {
    Sample();
    return;
  }
  ended_ = true;
  // FireEvents leaves out its upper bound, so an event exactly at the duration has not fired yet;
  // this open-ended range picks it up along with later ones.
  if (!FireEvents(clip.duration, std::numeric_limits<float>::infinity())) return;
  Sample();
  if (State()->returnOnEnd) Enter(returnTo_ >= 0 ? returnTo_ : 0);
}

bool Animator::FireEvents(float from, float to) {
  const uint64_t generation = generation_;
  for (const auto& event : ClipOf(*State()).events) {
    // Events within the range fire in the clip's list order, which need not be time order.
    if (event.time < from || event.time >= to) continue;
    events_.Invoke(event);
    if (generation_ != generation || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Sample() {
  const AnimationClip& clip = ClipOf(*State());
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    Transform* t = bindings_[trackBindings_[i]].target.Get();
    // A track without keys evaluates to zero, which would collapse a scale, so it is skipped.
    if (!t || track.keys.empty()) continue;
    const glm::vec3 value = track.Evaluate(time_);
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        t->SetLocalPosition(value);
        break;
      case AnimatedProperty::RotationZ:
        t->SetLocalRotation(glm::angleAxis(glm::radians(value.z), glm::vec3(0, 0, 1)));
        break;
      case AnimatedProperty::LocalScale:
        t->SetLocalScale(value);
        break;
    }
  }
}

}  // namespace engine
