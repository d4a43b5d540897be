#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/scene/card_windows_builder.h"
#include "game/scene/cards_panel_builder.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/scene/widget_factory.h"
#include "game/temp_data_folder.h"

namespace game_test {

// The cards manager with the real cards tab and card windows on a headless screen, beside the
// save and currency managers, on a fresh data folder. Presses go through input and the event
// system as a player's do. Tests may swap in their own catalogue before Start.
class CardScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Preferences::Reload();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    engine::Random::Seed(3);
    engine::WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    ASSERT_TRUE(engine::Window::Open(options));
  }
  void TearDown() override {
    engine::Application::Shutdown();
    engine::Window::Close();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }

  game::CoreScriptable& Core() { return game::CurrentConfig().core; }

  // Creates the managers and the screens, lets edit change the fresh save record, then runs the
  // start-up and a first frame.
  void Start(int crystals, const std::function<void(game::SaveData&)>& edit = {}) {
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<game::SaveManager>();
    currency = engine::GameObject::Create("CurrencyManager", managers)
                   ->AddComponent<game::CurrencyManager>();
    cards = engine::GameObject::Create("BonusCardsManager", managers)
                ->AddComponent<game::BonusCardsManager>();
    engine::Transform* canvas = game::widgets::MakeCanvas("Canvas", 0)->transform();
    engine::RectTransform* content =
        game::widgets::MakeRect("Content", canvas, game::widgets::kCentre, {0, 0}, {1460, 550});
    panel = game::BuildCardsPanel(content);
    windows = game::BuildCardWindows();
    game::ConnectCardsPanel(*cards, panel, windows);
    saves->GameData().crystalsCount = crystals;
    if (edit) edit(saves->GameData());
    currency->Init();
    cards->Init();
    engine::Application::StepFrames(1);
  }

  // A tap on the centre of rect: down in one frame, up in the next, then a frame to settle.
  static void Tap(engine::Transform* rect) {
    const glm::vec2 at = engine::ScreenCentreOf(*static_cast<engine::RectTransform*>(rect));
    engine::Input::InjectPointerDown(at);
    engine::Application::StepFrames(1);
    engine::Input::InjectPointerUp(at);
    engine::Application::StepFrames(2);
  }

  game::BonusCard* GridTile(std::size_t i) const {
    return i < cards->ActiveCards().size() ? cards->ActiveCards()[i].Get() : nullptr;
  }

  game_test::TempDataFolder folder;
  game::SaveManager* saves = nullptr;
  game::CurrencyManager* currency = nullptr;
  game::BonusCardsManager* cards = nullptr;
  game::CardsPanel panel;
  game::CardWindows windows;
};

inline game::BonusCardData TestCard(const std::string& name, game::Rarity rarity,
                                    game::BonusType type = game::BonusType::UnitHealth) {
  game::BonusCardData card;
  card.Name = name;
  card.Description = "About " + name;
  card.Icon = "art/cards/thick_hide.svg";
  card.Rarity = rarity;
  card.BonusType = type;
  card.BonusValue = 12.5f;
  card.UpgradeBonusModifier = 2;
  return card;
}

}  // namespace game_test
