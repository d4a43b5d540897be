/*
 * Builds bodies from rig files and checks the joint tree that comes out: parents, positions
 * relative to them, and the child order that decides what is drawn over what. One test reads a rig
 * from the source assets; the other writes small broken rigs to a temporary folder and expects
 * each load to fail with a log line. Both set the asset root before loading, since rig folders are
 * given relative to it.
 */
#include "game/scene/unit_rig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/render/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

class UnitRigTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override { engine::Application::Shutdown(); }

  static std::vector<std::string> ChildNames(const engine::Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
    return names;
  }
};

TEST_F(UnitRigTest, PartsHangFromTheirParentsInDrawingOrder) {
  engine::Assets::SetRoot(EPOCH_SOURCE_ASSETS);
  const auto rig = LoadUnitRig("art/units/stone/brute");
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->attack, "swing");
  auto* body = engine::GameObject::CreateWith<engine::RectTransform>("Body")->transform();
  const UnitRigBody built = BuildUnitBody(*rig, body);

  engine::Transform* weapon = built.joints.at("weapon");
  EXPECT_EQ(weapon->parent(), built.joints.at("arm_front"));
  EXPECT_TRUE(weapon->IsChildOf(built.joints.at("torso")));
  // Offsets are from the root: a child joint sits at the difference to its parent's.
  EXPECT_NEAR(weapon->localPosition().x, 37.82f - 6.1f, 0.01f);
  // For the weapon on the front arm that is x 37.82 - 6.1 = 31.72 and y 107.36 - 122 = -14.64.
  EXPECT_NEAR(weapon->localPosition().y, 107.36f - 122.0f, 0.01f);
  // The back arm is drawn behind the torso, the hand over the weapon's grip.
  EXPECT_EQ(ChildNames(built.joints.at("torso")),
            (std::vector<std::string>{"arm_back", "Image", "head", "arm_front"}));
  EXPECT_EQ(ChildNames(built.joints.at("arm_front")),
            (std::vector<std::string>{"weapon", "Image"}));
  EXPECT_EQ(ChildNames(body), (std::vector<std::string>{"leg_back", "leg_front", "torso"}));
}

// One part's entry of a rig file.
std::string Part(const std::string& name, const std::string& parent) {
  // The strings go in unescaped, so a quote or backslash in a name would break the JSON.
  return R"({"name": ")" + name + R"(", "parent": ")" + parent +
         R"(", "file": "p.svg", "size": [1, 1], "pivot": [0, 0], "offset": [0, 0]})";
}

TEST_F(UnitRigTest, RigWithABrokenParentIsRefusedNamingFileAndFault) {
  struct Case {
    std::string folder;
    std::string parts;
    std::string fault;
  };
  // In the cycle a hangs from b and b from a, so following the parents from either one never
  // reaches a root.
  const Case cases[] = {
      {"unknown", Part("arm", "torso"), "unknown parent torso"},
      {"cycle", Part("a", "b") + ", " + Part("b", "a"), "hangs from itself"},
  };
  game_test::TempDataFolder root;
  engine::Assets::SetRoot(root.Path().string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::create_directories(root.Path() / c.folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadUnitRig reads it.
    std::ofstream(root.Path() / c.folder / "rig.json")
        << R"({"parts": [)" << c.parts << R"(], "drawOrder": []})";
    // A fresh capture for each case, so a message from the one before cannot satisfy these checks.
    engine::Log::Capture log;
    EXPECT_FALSE(LoadUnitRig(c.folder));
    EXPECT_TRUE(log.Contains(c.folder + "/rig.json"));
    EXPECT_TRUE(log.Contains(c.fault));
  }
}

}  // namespace
}  // namespace game
