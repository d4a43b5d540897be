#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/canvas_fit.h"
#include "engine/render/font_cache.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "game/battle/level_manager.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/helper.h"
#include "game/core/quest_scriptable.h"
#include "game/core/save_manager.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/save_failed_notice.h"

namespace {

using game_test::MenuTest;

// Screen pixels per canvas unit.
float Scale() {
  return engine::CanvasFit::For(engine::Window::Current()->size()).scale;
}

// A label's picture is its lines at the font's full line height plus the outline on each side, so
// a single line may stand out of a tight rect by its leading (a sixth of the font size); a line
// too many stands out by more. On a small screen the outline is at least a pixel and sizes round
// to whole pixels, which the slack allows for.
bool FitsItsRect(const engine::Text& label) {
  const glm::vec2 drawn = label.renderedSize();
  const engine::Rect rect = label.localRect();
  const float outlinePixels =
      label.outlineWidth() > 0 ? std::max(1.0f, std::round(label.outlineWidth() * Scale())) : 0;
  const float slack = std::max(2 * label.outlineWidth() + 2, (2 * outlinePixels + 2) / Scale());
  const bool fitsAcross = drawn.x <= rect.width + slack;
  const bool fitsDown =
      drawn.y <= rect.height + slack + 0.2f * static_cast<float>(label.renderedFontSize());
  return fitsAcross && fitsDown;
}

// A label may wrap between words, never inside one: a word wider than the width its lines were
// broken at is split by the renderer, as "100" shown as "10" over "0". Returns that word.
std::string BrokenWord(const engine::Text& label) {
  const int wrap = label.renderedWrapPixels();
  if (wrap <= 0) return "";
  const std::string& path = label.font().empty() ? engine::FontCache::DefaultPath() : label.font();
  TTF_Font* font = engine::FontCache::Get(path, label.renderedPixelSize());
  if (!font) return "";
  std::istringstream words(label.text());
  for (std::string word; words >> word;) {
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, word.c_str(), &width, &height) == 0 && width > wrap) return word;
  }
  return "";
}

void CollectVisibleLabels(const engine::GameObject& object, std::vector<engine::Text*>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* label = object.GetComponent<engine::Text>();
      label && !label->text().empty() && engine::IsVisible(&object))
    out.push_back(label);
  for (const auto& child : object.children()) CollectVisibleLabels(*child, out);
}

std::vector<engine::Text*> VisibleLabels() {
  std::vector<engine::Text*> labels;
  for (const engine::Scene* scene :
       {engine::SceneManager::GetActiveScene(), engine::SceneManager::PersistentScene()})
    for (const auto& root : scene->rootObjects()) CollectVisibleLabels(*root, labels);
  return labels;
}

// Draws a frame, then checks that every label showing now fits its rect: no text runs past its
// box into a neighbour or a panel's edge, and none leaves the canvas.
void ExpectEveryVisibleLabelFits(const std::string& screen) {
  SCOPED_TRACE(screen);
  engine::Application::StepFrames(1);
  const std::vector<engine::Text*> labels = VisibleLabels();
  ASSERT_FALSE(labels.empty());
  const engine::Rect canvas{0, 0, engine::CanvasFit::kReferenceWidth,
                            engine::CanvasFit::kReferenceHeight};
  for (const engine::Text* label : labels) {
    const std::string name = label->gameObject()->name();
    const glm::vec2 drawn = label->renderedSize();
    const engine::Rect rect = label->localRect();
    EXPECT_TRUE(FitsItsRect(*label))
        << name << " '" << label->text() << "' drawn " << drawn.x << "x" << drawn.y
        << " in a rect of " << rect.width << "x" << rect.height;
    EXPECT_EQ(BrokenWord(*label), "") << name << " '" << label->text() << "' breaks a word at "
                                      << label->renderedWrapPixels() << " px";
    const engine::Rect world =
        static_cast<const engine::RectTransform*>(label->transform())->worldRect();
    EXPECT_TRUE(world.x >= 0 && world.y >= 0 && world.x + world.width <= canvas.width &&
                world.y + world.height <= canvas.height)
        << name << " lies outside the canvas at "
        << fmt::format("{} {} {} {}", world.x, world.y, world.width, world.height);
  }
}

// Widgets that are hidden now, such as the offers that wait for an ad, are found all the same.
engine::GameObject* FindEvenHidden(const engine::GameObject& object, const std::string& name) {
  if (object.name() == name) return const_cast<engine::GameObject*>(&object);
  for (const auto& child : object.children())
    if (engine::GameObject* found = FindEvenHidden(*child, name)) return found;
  return nullptr;
}

engine::GameObject* FindEvenHidden(const std::string& name) {
  for (const engine::Scene* scene :
       {engine::SceneManager::GetActiveScene(), engine::SceneManager::PersistentScene()})
    for (const auto& root : scene->rootObjects())
      if (engine::GameObject* found = FindEvenHidden(*root, name)) return found;
  ADD_FAILURE() << "no widget " << name;
  return nullptr;
}

// Shows a widget with every parent up to the canvas.
void Show(const std::string& name) {
  for (engine::GameObject* object = FindEvenHidden(name); object; object = object->parent())
    object->SetActive(true);
}

void Wait() {
  engine::Application::StepSeconds(0.5f);
}

// The menu on a screen of each supported size and shape: text is rasterised at the screen's
// scale, and glyph widths do not grow in step with it, so a label that fits at one size can
// wrap or overflow at another.
struct ScreenSize {
  int width;
  int height;
  friend void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
  }
};

class ScreenLayoutTest : public MenuTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::Window::Close();
    engine::WindowOptions options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    ASSERT_TRUE(engine::Window::Open(options));
  }
};

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest,
                         ::testing::Values(ScreenSize{640, 360}, ScreenSize{1024, 768},
                                           ScreenSize{1280, 720}, ScreenSize{1560, 720},
                                           ScreenSize{1920, 1080}, ScreenSize{2560, 1440}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

TEST_P(ScreenLayoutTest, EveryLabelOfTheMenuTabsAndTheirWindowsFitsItsRect) {
  LoadMenu();
  game::CurrencyManager::Instance()->AddCrystals(5000);
  // The quest panel shows the widest reward of the sequence, whichever quest is active.
  std::string widest;
  for (const game::QuestScriptable& quest : game::CurrentConfig().scene.quests) {
    const std::string reward = game::Helper::FormatNumber(static_cast<int>(quest.Reward));
    if (reward.size() > widest.size()) widest = reward;
  }
  Widget("QuestReward")->GetComponent<engine::Text>()->SetText(widest);
  ExpectEveryVisibleLabelFits("battle tab");
  for (const char* tab : {"TabDungeons", "TabUpgrades", "TabShop", "TabCards"}) {
    Tap(tab);
    Wait();
    ExpectEveryVisibleLabelFits(tab);
  }
  Tap("BuyTenCardsButton");
  engine::Application::StepSeconds(3);
  ExpectEveryVisibleLabelFits("card reveal");
  Tap("CardRevealClose");
  Wait();
  ExpectEveryVisibleLabelFits("cards grid");
  for (const auto& [open, close] : {std::pair{"CardTile0", "CardInfoClose"},
                                    {"DropChancesButton", "DropChancesClose"},
                                    {"TotalBoostsButton", "TotalBoostsClose"},
                                    {"SettingsButton", "SettingsClose"}}) {
    Tap(open);
    Wait();
    ExpectEveryVisibleLabelFits(open);
    Tap(close);
    Wait();
  }
  Tap("TabUpgrades");
  Wait();
  Tap("TabSubEvolution");
  Wait();
  ExpectEveryVisibleLabelFits("evolution");
  Tap("TabDungeons");
  Wait();
  Tap("DungeonCard0");
  Wait();
  ExpectEveryVisibleLabelFits("dungeon entry");
}

// The card tiles of one row, their new and upgrade marks included.
std::vector<engine::Rect> RowOfTiles(int columns) {
  std::vector<engine::Rect> rects;
  for (int i = 0; i < columns; ++i) {
    engine::GameObject* tile = engine::GameObject::Find("CardTile" + std::to_string(i));
    if (!tile) break;
    std::vector<engine::Image*> parts;
    tile->GetComponentsInChildren(parts);
    for (const engine::Image* part : parts)
      rects.push_back(static_cast<const engine::RectTransform*>(part->transform())->worldRect());
  }
  return rects;
}

TEST_F(MenuTest, AFullRowOfCardTilesStaysInsideTheGridWithoutTheMarksOfNeighboursTouching) {
  LoadMenu();
  game::CurrencyManager::Instance()->AddCrystals(100000);
  Tap("TabCards");
  Wait();
  constexpr int kColumns = 8;
  // Bunches of ten until a row is full and most cards show their new star and upgrade arrow.
  for (int bunch = 0; bunch < 4; ++bunch) {
    Tap("BuyTenCardsButton");
    engine::Application::StepSeconds(3);
    Tap("CardRevealClose");
    Wait();
  }
  ASSERT_NE(engine::GameObject::Find("CardTile" + std::to_string(kColumns - 1)), nullptr);
  const engine::Rect view =
      static_cast<const engine::RectTransform*>(Widget("_CardsGridView")->transform())->worldRect();
  const std::vector<engine::Rect> parts = RowOfTiles(kColumns);
  for (const engine::Rect& part : parts) {
    EXPECT_GE(part.x, view.x) << "a tile or mark at x " << part.x << " left of the grid";
    EXPECT_LE(part.x + part.width, view.x + view.width)
        << "a tile or mark ending at x " << part.x + part.width << " past the grid's right edge "
        << view.x + view.width;
  }
  for (int i = 0; i + 1 < kColumns; ++i) {
    std::vector<engine::Image*> left, right;
    Widget("CardTile" + std::to_string(i))->GetComponentsInChildren(left);
    Widget("CardTile" + std::to_string(i + 1))->GetComponentsInChildren(right);
    for (const engine::Image* a : left)
      for (const engine::Image* b : right)
        EXPECT_FALSE(
            static_cast<const engine::RectTransform*>(a->transform())
                ->worldRect()
                .Overlaps(static_cast<const engine::RectTransform*>(b->transform())->worldRect()))
            << a->gameObject()->name() << " of CardTile" << i << " overlaps "
            << b->gameObject()->name() << " of CardTile" << i + 1;
  }
}

TEST_P(ScreenLayoutTest, EveryLabelOfABattleAndItsEndWindowFitsItsRect) {
  // A later battle, where the ad offers show (with an ad loaded) and keep showing frame by frame.
  game::SaveData save = game::SaveData::FromJson("{}").Value();
  save.tutorCompleted = true;
  save.battleNumber = 5;
  save.ageBattleNumber = 5;
  save.rated = true;
  engine::Preferences::SetInt(game::SaveManager::kFirstRunKey, 1);
  ASSERT_TRUE(engine::Preferences::Save().Ok());
  ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
  LoadMenuAsSaved();
  Tap("BattleButton");
  Wait();
  for (const char* offer : {"SpeedIndicator", "FoodBoostButton"}) {
    engine::Application::StepFrames(1);
    EXPECT_TRUE(Active(offer)) << offer << " is not offered, so its labels go unchecked";
  }
  ExpectEveryVisibleLabelFits("battle");
  Tap("PauseButton");
  Wait();
  ExpectEveryVisibleLabelFits("pause");
  Tap("PauseBack");
  Wait();
  game::LevelManager::Instance()->BattleEnd();
  Wait();
  Show("EndBattleDouble");
  ExpectEveryVisibleLabelFits("end of battle");
}

TEST_P(ScreenLayoutTest, TheSaveFailedNoticeFitsItsLongestReason) {
  LoadMenu();
  engine::GameObject* notice = FindEvenHidden("SaveFailedNotice");
  ASSERT_NE(notice, nullptr);
  const std::string texts[] = {game::SaveFailedNotice::NoticeText(EACCES),
                               std::string(game::SaveManager::kMovedAsideNotice),
                               std::string(game::SaveManager::kBlockedNotice)};
  for (const std::string& text : texts) {
    notice->GetComponent<engine::Text>()->SetText(text);
    Show("SaveFailedNotice");
    ExpectEveryVisibleLabelFits(text.c_str());
  }
}

}  // namespace
