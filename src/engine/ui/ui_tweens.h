#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Interface tweens. Each targets the component it animates, so TweenManager's per-target Kill and
// Complete find it, and it ends quietly once that component is destroyed.

// Alpha of a canvas group, or of a graphic's colour (Image, Text).
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float endAmount, float duration);
Tween DOAnchorPos(RectTransform* rect, glm::vec2 endPosition, float duration);

}  // namespace engine
