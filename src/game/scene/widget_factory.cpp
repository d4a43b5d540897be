/*
 * Helpers that create a UI object, place it and set up its component in one call. They build on
 * one another: MakeRect does the placing, MakeImage and MakeText add a component to its result,
 * and MakeDecoration and MakeButton start from MakeImage. The returned pointers are to components
 * on the new object, which hangs from the given parent.
 */
#include "game/scene/widget_factory.h"

#include <algorithm>

#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::widgets {

// Created without a parent, so the canvas is the root of its own tree.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                const Anchor& anchor, glm::vec2 position, glm::vec2 size) {
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->SetAnchors(anchor.min, anchor.max);
  rect->SetPivot(anchor.pivot);
  // With the anchors at one point this is the widget's size; with stretched anchors it is added to
  // the parent's, so {0, 0} fills the parent.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                         const std::string& sprite, const Anchor& anchor, glm::vec2 position,
                         glm::vec2 size, glm::vec4 color) {
  auto* rect = MakeRect(name, parent, anchor, position, size);
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  // An empty path leaves the image without a sprite, with just its colour set.
  if (!sprite.empty()) image->SetSprite(engine::SpriteCache::Load(sprite));
  image->SetColor(color);
  return image;
}

engine::Image* MakeDecoration(const std::string& name, engine::Transform* parent,
                              const std::string& sprite, const Anchor& anchor, glm::vec2 position,
                              glm::vec2 size, glm::vec4 color) {
  engine::Image* image = MakeImage(name, parent, sprite, anchor, position, size, color);
  // Presses pass through to whatever lies beneath, such as the button a coin is drawn on.
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, const std::string& text,
                       int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color, engine::TextAnchor alignment) {
  auto* rect = MakeRect(name, parent, anchor, position, size);
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Labels never take presses from the widget they sit on.
  label->SetRaycastTarget(false);
  return label;
}

void FitAmount(engine::Text* label) {
  // Half the size still reads on a phone.
  constexpr int kSmallestShare = 2;
  label->SetWrap(false);
  // The current font size becomes the upper limit, so set it before calling this. A size of 48 may
  // shrink to 24; the floor of 1 covers a size of 1, whose half rounds down to 0.
  label->SetBestFit(true, std::max(1, label->fontSize() / kSmallestShare), label->fontSize());
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           const std::string& sprite, const std::string& label,
                           const Anchor& anchor, glm::vec2 position, glm::vec2 size,
                           glm::vec4 color) {
  auto* image = MakeImage(name, parent, sprite, anchor, position, size, color);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  if (!label.empty()) {
    // The text takes 42 percent of the button's height, rounded down: a height of 120 gives size
    // 50. It stretches over the button, whose image still takes the presses.
    MakeText(name + "Label", image->transform(), label, static_cast<int>(size.y * 0.42f), kStretch,
             {0, 0}, {0, 0});
  }
  return button;
}

}  // namespace game::widgets
