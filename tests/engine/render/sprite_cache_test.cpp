/*
 * Loads sprites from a temporary asset folder and checks caching, error reporting and the choice
 * of raster size. Each test writes the files it needs, loads them by name through the cache, and
 * looks at the returned sprite, the captured log or the drawn pixels.
 */
#include "engine/render/sprite_cache.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/assets.h"
#include "engine/ui/ui_fixture.h"

using engine::Log;
using engine::SpriteCache;

namespace {

constexpr const char* kRedSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
    R"(<rect width="32" height="32" fill="#ff0000"/></svg>)";

class SpriteCacheTest : public UiTest {
 protected:
  // The cache is shared between tests, so it is emptied once the root points at this test's
  // folder; a sprite cached earlier under the same name would otherwise be returned.
  void SetUp() override {
    UiTest::SetUp();
    engine::Assets::SetRoot(folder.Path().string());
    SpriteCache::Clear();
  }
  // Runs before the folder member is destroyed, so the asset root no longer points there when the
  // files go.
  void TearDown() override {
    UiTest::TearDown();
    SpriteCache::Clear();
    engine::Assets::SetRoot("");
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
  }
  static int LinesNaming(const Log::Capture& capture, const std::string& text) {
    int count = 0;
    // Adds one for each matching line, even if the text occurs in it twice.
    for (const auto& line : capture.Lines()) count += line.find(text) != std::string::npos;
    return count;
  }

  platform_test::TempFolder folder;
};

TEST_F(SpriteCacheTest, MissingSpriteLogsOneErrorAndDrawsThePlaceholder) {
  Log::Capture capture;
  AddImage(canvas, "Backdrop", {0, 0, 400, 400});
  engine::Image* image = AddImage(canvas, "Missing", {100, 100, 64, 64});
  image->SetSprite(SpriteCache::Load("art/missing.svg"));
  // The second load and the two draws must not add to the single error line.
  SpriteCache::Load("art/missing.svg");
  Draw();
  Draw();

  EXPECT_EQ(LinesNaming(capture, "art/missing.svg"), 1);
  EXPECT_TRUE(capture.Contains("[error]"));
  EXPECT_TRUE(image->sprite()->isPlaceholder());
  // The checker's top-left cell is magenta, the next one black (over a white backdrop).
  EXPECT_EQ(PixelAt({104, 160}), 0xFF00FFu);
  // Y grows upwards, so 160 is 4 below the image's top edge at 164.
  EXPECT_EQ(PixelAt({112, 160}), kBlack);
}

TEST_F(SpriteCacheTest, BrokenFilesLogTheirNameAndGivePlaceholders) {
  Write("broken.svg", "<svg this is not");
  Write("broken.png", "not a png at all");
  Log::Capture capture;
  EXPECT_TRUE(SpriteCache::Load("broken.svg")->isPlaceholder());
  EXPECT_TRUE(SpriteCache::Load("broken.png")->isPlaceholder());
  EXPECT_EQ(LinesNaming(capture, "broken.svg"), 1);
  EXPECT_EQ(LinesNaming(capture, "broken.png"), 1);
}

TEST_F(SpriteCacheTest, SvgIsRasterisedNearTheDrawnSizeOncePerStep) {
  Write("square.svg", kRedSquareSvg);
  const auto sprite = SpriteCache::Load("square.svg");
  ASSERT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->size(), glm::vec2(32, 32));
  EXPECT_EQ(SpriteCache::Load("square.svg"), sprite);

  struct Step {
    float drawn;
    int raster;
  };
  // In these steps the raster is at least as large as the drawn size, so the texture is not
  // stretched.
  for (const Step& s : {Step{20, 24}, Step{64, 64}, Step{65, 80}, Step{200, 224}}) {
    SCOPED_TRACE(s.drawn);
    engine::Texture* texture = sprite->TextureFor({s.drawn, s.drawn});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), glm::ivec2(s.raster));
  }
  // Nearby sizes share one texture, which avoids rasterising again for every small change in
  // scale.
  EXPECT_EQ(sprite->TextureFor({199, 199}), sprite->TextureFor({210, 210}));

  engine::Image* image = AddImage(canvas, "Square", {100, 100, 200, 200});
  image->SetSprite(sprite);
  Draw();
  EXPECT_EQ(PixelAt({200, 200}), kRed);
}

}  // namespace
