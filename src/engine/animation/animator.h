#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct AnimationEvent;
struct AnimatorController;
struct AnimatorState;
class Transform;

// Plays the states of a controller on the transforms below its object, in scaled time. Each
// Update takes at most one transition whose bool matches, then advances the clip. Enabling the
// object starts over in the default state; parameters are kept.
class Animator : public Behaviour {
 public:
  // Enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Enters the state from its start, even when it is the current one.
  void Play(const std::string& state);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Empty without a controller.
  const std::string& currentState() const;
  // Seconds into the current state's clip.
  float stateTime() const { return time_; }
  // Called for every event of a clip as the playhead reaches it; a listener may Play another
  // state, which ends the current clip's events for this frame.
  [[nodiscard]] Subscription SubscribeEvents(std::function<void(const AnimationEvent&)> listener) {
    return events_.Subscribe(std::move(listener));
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // A transition resolved against this animator's states and parameters.
  struct Route {
    // A state index (the first of its name), kAnyState, or kNoState for a name not found.
    int from;
    int to;
    // Points into parameters_, whose entries never move.
    const bool* parameter;
    bool value;
  };
  static constexpr int kAnyState = -1;
  static constexpr int kNoState = -2;

  struct Binding {
    Ref<Transform> target;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale{1.0f};
    // Bits of AnimatedProperty the current clip drives.
    uint8_t animated = 0;
  };

  const AnimatorState* State() const;
  int FindState(const std::string& name) const;
  void ResolveRoutes();
  void Enter(int state);
  void Bind();
  size_t BindingFor(const std::string& path);
  void TakeTransition();
  void Advance(float delta);
  // Fires events in [from, to); false when a listener changed the state.
  bool FireEvents(float from, float to);
  void Sample();

  std::shared_ptr<const AnimatorController> controller_;
  std::unordered_map<std::string, bool> parameters_;
  std::vector<Route> routes_;
  // The state or a parameter changed since the transitions were last looked at; until then they
  // would decide as they did.
  bool routesDue_ = true;
  // Per state, the first state of the same name: what a transition by name means.
  std::vector<int> firstOfName_;
  int current_ = -1;
  int returnTo_ = -1;
  float time_ = 0.0f;
  bool ended_ = false;
  uint64_t generation_ = 0;
  std::vector<Binding> bindings_;
  std::unordered_map<std::string, size_t> bindingByPath_;
  std::vector<size_t> trackBindings_;
  Event<const AnimationEvent&> events_;
};

}  // namespace engine
