/*
 * Looks for the asset folder in a tree that grows step by step, so each expectation rests on the
 * folders made before it, then checks the path reported for the running program.
 */
#include "app/asset_root.h"

#include <gtest/gtest.h>

#include "engine/platform/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(FindAssetRoot, PrefersTheBuildTreeThenTheInstalledTree) {
  platform_test::TempFolder tree;
  const fs::path bin = tree.Path() / "bin";
  const fs::path installed = tree.Path() / "share" / "epoch-lanes" / "assets";
  fs::create_directories(bin);
  EXPECT_FALSE(FindAssetRoot(bin / "epoch-lanes"));

  fs::create_directories(installed);
  EXPECT_EQ(FindAssetRoot(bin / "epoch-lanes"), fs::canonical(installed));

  // Both candidate folders exist from here on, so the result shows which one is preferred.
  fs::create_directories(bin / "assets");
  EXPECT_EQ(FindAssetRoot(bin / "epoch-lanes"), fs::canonical(bin / "assets"));
}

TEST(ExecutablePath, NamesTheRunningTestBinary) {
  EXPECT_EQ(ExecutablePath().filename(), "app_tests");
}

}  // namespace
}  // namespace app
