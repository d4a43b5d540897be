#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Small constructors for the interface, so screen builders read as layout, not plumbing.
// Positions are canvas units relative to the anchor point; sizes in canvas units, and for
// stretched anchors the margin added to the anchors' span (0, 0 fills the parent).
namespace widgets {

struct Anchor {
  glm::vec2 min{0.5f};
  glm::vec2 max{0.5f};
  glm::vec2 pivot{0.5f};
};
inline constexpr Anchor kCentre{};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};

// A root object with a canvas covering the reference canvas.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder);
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                const Anchor& anchor, glm::vec2 position, glm::vec2 size);
// sprite: an asset path ("art/ui/panel.svg"), or empty for a plain colour.
engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                         const std::string& sprite, const Anchor& anchor, glm::vec2 position,
                         glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const std::string& text,
                       int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color = glm::vec4(1.0f),
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An image that takes no presses: art behind, over or beside the widgets that do.
engine::Image* MakeDecoration(const std::string& name, engine::Transform* parent,
                              const std::string& sprite, const Anchor& anchor, glm::vec2 position,
                              glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
// For a label that shows an amount in short notation: kept on one line, its font shrinks below
// its size only where the text would not fit its rect (the longest amount, "999.99m").
void FitAmount(engine::Text* label);
// An image with a button and a centred label child named name + "Label" (none when label is
// empty).
engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           const std::string& sprite, const std::string& label,
                           const Anchor& anchor, glm::vec2 position, glm::vec2 size,
                           glm::vec4 color = glm::vec4(1.0f));

}  // namespace widgets
}  // namespace game
