#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Texture;

// A label drawn with SDL_ttf inside its rect. The label texture is rendered lazily at draw time
// and again only when the text, font, size, colour (alpha excepted), wrap width or outline
// changes; fading changes alpha only and never re-renders.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // A font file path; the default is DejaVu Sans Bold.
  const std::string& font() const { return font_; }
  void SetFont(std::string path) { font_ = std::move(path); }
  // In canvas units.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // Breaks lines to fit the rect's width; off, lines only break at '\n'.
  bool wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  // An outline of width canvas units around the glyphs; width 0 draws none.
  void SetOutline(glm::vec4 color, float width);
  const glm::vec4& outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  // The largest size in minSize..maxSize whose text fits the rect, in place of fontSize.
  void SetBestFit(bool enabled, int minSize = 10, int maxSize = 40);
  bool bestFit() const { return bestFit_; }
  // The size used by the last render (the best fit when on).
  int renderedFontSize() const { return renderedSize_; }
  // Canvas size of the rendered label, as last drawn.
  glm::vec2 renderedSize() const;
  // The font's pixel size and the width lines were broken at (0: only at '\n'), as last drawn.
  int renderedPixelSize() const { return renderedPixels_; }
  int renderedWrapPixels() const { return built_.wrapPixels; }

  // How many times the label texture was rendered.
  int rebuildCount() const { return rebuilds_; }

  void Draw(RenderContext& context) override;

 private:
  struct Key {
    std::string text;
    std::string font;
    int pixelSize = 0;
    glm::u8vec3 rgb{0};
    int wrapPixels = 0;
    int outlinePixels = 0;
    glm::u8vec3 outlineRgb{0};
    int align = 0;
    // Best fit only: the size range and the rect in pixels.
    glm::ivec2 fitRange{0};
    glm::ivec2 fitRect{0};
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey(float scale) const;
  void Rebuild(const Key& key, float scale);
  int FitPixelSize(const Key& key) const;

  std::string text_;
  std::string font_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  glm::vec4 outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  Key built_;
  bool hasBuilt_ = false;
  std::unique_ptr<Texture> texture_;
  float builtScale_ = 1;
  int renderedSize_ = 0;
  int renderedPixels_ = 0;
  int rebuilds_ = 0;
};

}  // namespace engine
