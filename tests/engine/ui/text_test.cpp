/*
 * Exercises the Text component end to end: a label is placed on the fixture's canvas, frames are
 * presented in a headless window, and the result is judged by rebuild count, rendered size, chosen
 * font size or the pixels left behind. Text's measurements are read after Draw. The font cache is
 * also checked directly, through its open counter.
 */
#include "engine/ui/text.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/render/font_cache.h"
#include "engine/ui/ui_fixture.h"

using engine::Text;
using engine::TextAnchor;

namespace {

class TextTest : public UiTest {
 protected:
  Text* AddText(const std::string& value, engine::Rect at) {
    auto* text = Place(canvas, "Label", at)->gameObject()->AddComponent<Text>();
    text->SetText(value);
    return text;
  }
  // The downcast holds because AddText builds its objects through Place, which creates them with a
  // RectTransform.
  static engine::RectTransform* RectOf(Text* text) {
    return static_cast<engine::RectTransform*>(text->transform());
  }
};

TEST_F(TextTest, LabelIsRenderedAgainOnlyWhenWhatItShowsChanges) {
  struct Step {
    const char* name;
    std::function<void(Text*)> change;
    bool rebuilds;
  };
  // The steps run in order on one label, so each starts from what the previous ones left. "same
  // text" relies on the initial "Hello", and "colour" repeats the alpha of 0.5 set earlier, so the
  // rebuild it expects comes from the new red, green and blue.
  const Step steps[] = {
      {"same text", [](Text* t) { t->SetText("Hello"); }, false},
      {"alpha", [](Text* t) { t->SetAlpha(0.5f); }, false},
      {"moved",
       [](Text* t) {
         RectOf(t)->SetAnchoredPosition({300, 300});
       },
       false},
      {"new text", [](Text* t) { t->SetText("World"); }, true},
      {"colour",
       [](Text* t) {
         t->SetColor({1, 0, 0, 0.5f});
       },
       true},
      {"font size", [](Text* t) { t->SetFontSize(40); }, true},
      {"wrap width",
       [](Text* t) {
         // The width goes from 400 to 300 while the height stays 100, so only the wrap width
         // differs.
         RectOf(t)->SetSizeDelta({300, 100});
       },
       true},
      {"outline",
       [](Text* t) {
         t->SetOutline({0, 0, 0, 1}, 2);
       },
       true},
      {"nothing", [](Text*) {}, false},
  };
  Text* text = AddText("Hello", {100, 100, 400, 100});
  Draw();
  ASSERT_EQ(text->rebuildCount(), 1);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int before = text->rebuildCount();
    step.change(text);
    // The second frame has no change behind it. A label that rebuilt on every frame after a change
    // would count 2 here instead of 1.
    Draw();
    Draw();
    EXPECT_EQ(text->rebuildCount() - before, step.rebuilds ? 1 : 0);
  }
}

TEST_F(TextTest, FontCacheOpensEachFileAndSizeOnce) {
  const std::string path = engine::FontCache::DefaultPath();
  // The counter is compared with its starting value because fonts may already be open. Sizes 23
  // and 24 must be new to the cache: the repeated request for 23 adds nothing, so the total rises
  // by 2.
  const size_t before = engine::FontCache::OpenCount();
  auto* a = engine::FontCache::Get(path, 23);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(engine::FontCache::Get(path, 23), a);
  EXPECT_NE(engine::FontCache::Get(path, 24), a);
  EXPECT_EQ(engine::FontCache::OpenCount(), before + 2);
}

TEST_F(TextTest, WrapsWithinTheRectWidth) {
  const std::string words = "one two three four five six seven eight nine ten";
  Text* wrapped = AddText(words, {100, 100, 200, 400});
  Text* single = AddText(words, {100, 600, 200, 400});
  single->SetWrap(false);
  Draw();
  EXPECT_LE(wrapped->renderedSize().x, 200);
  // More than twice the height of the unwrapped label means the words took more than two lines.
  EXPECT_GT(wrapped->renderedSize().y, 2 * single->renderedSize().y);
  EXPECT_GT(single->renderedSize().x, 200);
}

TEST_F(TextTest, AlignmentPlacesTheLabelInsideItsRect) {
  struct Case {
    TextAnchor alignment;
    engine::Rect drawnIn, emptyIn;
  };
  // A 600×300 rect at (100, 100); thirds of it.
  const engine::Rect left{100, 100, 200, 300}, right{500, 100, 200, 300};
  // Canvas Y grows upwards, so the top third of a rect spanning y 100 to 400 starts at 300.
  const engine::Rect top{100, 300, 600, 100}, bottom{100, 100, 600, 100};
  const Case cases[] = {
      {TextAnchor::UpperLeft, left, right},
      {TextAnchor::MiddleRight, right, left},
      {TextAnchor::LowerCenter, bottom, top},
      {TextAnchor::UpperCenter, top, bottom},
  };
  Text* text = AddText("Hi", {100, 100, 600, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    // One label is reused for all cases. LowerCenter is followed by UpperCenter, so the bottom
    // strip must be empty again right after text was drawn there.
    text->SetAlignment(c.alignment);
    Draw();
    EXPECT_TRUE(AnyDrawn(c.drawnIn));
    EXPECT_FALSE(AnyDrawn(c.emptyIn));
  }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text* shortText = AddText("Go", {100, 100, 300, 80});
  Text* longText = AddText("A much longer caption than fits", {100, 300, 300, 80});
  // Both labels get the same 300×80 rect and the range 10 to 60. The short one must reach the
  // upper bound, while the long one must shrink but stay within the range and the height.
  for (Text* t : {shortText, longText}) t->SetBestFit(true, 10, 60);
  Draw();
  EXPECT_EQ(shortText->renderedFontSize(), 60);
  EXPECT_LT(longText->renderedFontSize(), 60);
  EXPECT_GE(longText->renderedFontSize(), 10);
  EXPECT_LE(longText->renderedSize().y, 80);
}

TEST_F(TextTest, MissingFontLogsOnceAndFallsBackToTheDefault) {
  // The capture starts before the font is set, so an error logged at any point from then on is
  // counted.
  engine::Log::Capture capture;
  Text* text = AddText("Fallback", {100, 100, 400, 100});
  text->SetFont("/nonexistent/font.ttf");
  Draw();
  // A new size makes the label render again with the missing path still set, which must not log a
  // second error.
  text->SetFontSize(20);
  Draw();
  int errors = 0;
  for (const auto& line : capture.Lines())
    errors += line.find("/nonexistent/font.ttf") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(AnyDrawn({100, 100, 400, 100}));
}

}  // namespace
