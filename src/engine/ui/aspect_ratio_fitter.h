#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// Keeps its RectTransform at aspectRatio (width / height) while enabled, applied on enable, on
// every change and every LateUpdate.
class AspectRatioFitter : public Behaviour {
 public:
  enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    // The largest rect of that ratio inside the parent, centred.
    FitInParent,
    // The smallest rect of that ratio covering the parent, centred.
    EnvelopeParent,
  };

  AspectMode aspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);

  // Applies the ratio now (when enabled).
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
};

}  // namespace engine
