/*
 * Casts the components of one object to graphic, group and mask in turn, keeping the first of each
 * kind and flagging a second graphic. The pointers are borrowed and hold only as long as the
 * components live.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine {

CanvasNode CanvasNode::Of(const GameObject& object) {
  CanvasNode node;
  const auto& components = object.components();
  // Index 0 is the transform.
  for (size_t i = 1; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* graphic = dynamic_cast<Graphic*>(c)) {
      if (node.graphic)
        node.severalGraphics = true;
      else
        node.graphic = graphic;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      if (!node.group) node.group = group;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
      if (!node.mask) node.mask = mask;
    }
  }
  return node;
}

}  // namespace engine
