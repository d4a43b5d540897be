/*
 * Publishes the press count for dumps in Awake, hooks up the button in Start, and answers each
 * click with the effects whose references are set.
 */
#include "app/sample/sample_controller.h"

#include "app/sample/sample_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/automation/dump_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace app::sample {

void SampleController::Awake() {
  dumpMember_ = engine::DumpRegistry::Add("sample", [this] {
    return nlohmann::ordered_json{{"presses", presses_}};
  });
}

void SampleController::Start() {
  button->onClick.AddListener([this] { OnPress(); });
}

void SampleController::OnPress() {
  ++presses_;
  if (clickSound) clickSound->Play();
  if (sparks) sparks->Emit(layout::kSparkCount);
  if (tweened) {
    // Compares the box's current x with the midpoint, (800 + 1200) / 2 = 1000, so a press in
    // mid-slide at x = 900 sends it right.
    const bool atLeft =
        tweened->position().x < (layout::kTweenedLeft.x + layout::kTweenedRight.x) / 2;
    const glm::vec2 to = atLeft ? layout::kTweenedRight : layout::kTweenedLeft;
    engine::Tweens::Move(tweened.Get(), {to, 0}, layout::kTweenSeconds).SetTarget(tweened.Get());
  }
}

}  // namespace app::sample
