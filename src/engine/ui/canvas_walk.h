#pragma once

#include "engine/scene/game_object.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask2D;

// What drawing and raycasting need from one object's components, found in one pass.
struct CanvasNode {
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  Graphic* graphic = nullptr;
  // More than one graphic on the object: walk its components for the rest.
  bool severalGraphics = false;

  static CanvasNode Of(const GameObject& object);
};

}  // namespace engine
