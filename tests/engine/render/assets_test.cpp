#include "engine/render/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A package that ships one sound compressed and one as it was rendered.
TEST(AssetsTest, ASoundIsTheCompressedFileWhereThePackageHasOneElseTheWav) {
  const fs::path root = fs::path(::testing::TempDir()) / "assets_sound_path";
  fs::create_directories(root / "sound");
  std::ofstream(root / "sound" / "click.ogg") << "OggS";
  std::ofstream(root / "sound" / "coin.wav") << "RIFF";
  const std::string before = Assets::root();
  Assets::SetRoot(root.string());
  EXPECT_EQ(Assets::SoundPath("click"), (root / "sound" / "click.ogg").string());
  EXPECT_EQ(Assets::SoundPath("coin"), (root / "sound" / "coin.wav").string());
  Assets::SetRoot(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine
