#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

// Inner margins of a rect, in canvas units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Places the active RectTransform children of its object, in sibling order, inside its rect
// less padding. It lays out on enable, every LateUpdate and on Rebuild; the children it places
// get top-left anchors.
class LayoutGroup : public Behaviour {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // Lays the children out now.
  void Rebuild();

 protected:
  // area is the padded rect measured from the top-left corner of the object's rect, +Y down.
  virtual void Arrange(const std::vector<RectTransform*>& children, glm::vec2 area) = 0;
  // Puts a child's rect at offset (its top-left corner from the padded area's top-left, +Y
  // down) with the given size.
  void Place(RectTransform* child, glm::vec2 offset, glm::vec2 size) const;
  // Where a block of blockSize sits in the area under childAlignment (top-left offset).
  glm::vec2 AlignedStart(glm::vec2 area, glm::vec2 blockSize) const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
