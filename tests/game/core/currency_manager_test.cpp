#include "game/core/currency_manager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/save_manager.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

class CurrencyManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Preferences::Reload();
    // The labels follow the current culture, so it is fixed here; under de-DE the text "1.50k"
    // would read "1,50k".
    ASSERT_TRUE(engine::Culture::SetCurrent("en-US").Ok());
    engine::SceneManager::ClearRegistry();
    // Stands in for the scene "Game": the save manager first, as there.
    engine::SceneManager::Register("Game", [] {
      engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
      engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    });
    // These subscriptions belong to the class and not to one manager, so they also count what is
    // raised inside Init and after a reload.
    coinsChanges = CurrencyManager::OnCoinsChange().Subscribe([this] { ++coinsChangeCount; });
    inGameChanges =
        CurrencyManager::OnInGameCoinsChange().Subscribe([this] { ++inGameChangeCount; });
    added = CurrencyManager::OnCoinsAdded().Subscribe([this](int n) { addedCounts.push_back(n); });
  }
  void TearDown() override {
    engine::Application::Shutdown();
    engine::SceneManager::ClearRegistry();
    engine::Culture::ResetCurrent();
  }

  // Loads "Game" and runs currency Init, as the start-up sequence does.
  CurrencyManager* LoadGame() {
    engine::SceneManager::LoadScene("Game");
    engine::Application::StepFrames(1);
    CurrencyManager* currencies = CurrencyManager::Instance();
    EXPECT_NE(currencies, nullptr);
    if (currencies) {
      // The labels must be in place before Init, because Init is what writes the loaded amounts
      // into them.
      currencies->coinsLabel = Label("CoinsLabel");
      currencies->crystalsLabel = Label("CrystalsLabel");
      currencies->Init();
    }
    return currencies;
  }

  static engine::Text* Label(const std::string& name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name)
        ->AddComponent<engine::Text>();
  }

  // Reads the file itself and not the manager's memory, so a change that was never written shows
  // up. A failed read fails the test and then goes on with a default record, which holds 0 coins
  // and 300 crystals.
  static SaveData FileRecord() {
    engine::Result<std::string> text = engine::Storage::Read("general.json");
    EXPECT_TRUE(text.Ok());
    engine::Result<SaveData> record = SaveData::FromJson(text.Ok() ? *text : "");
    return record.Ok() ? record.Value() : SaveData();
  }

  // Counts log lines that equal this text exactly, so rewording the manager's save message would
  // turn every count into 0.
  int Saves() const {
    const std::vector<std::string> lines = log.Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "[info] Data saved!"));
  }

  // Declared first and so destroyed last: the folder is still there while TearDown shuts the
  // application down and while the subscriptions go.
  game_test::TempDataFolder folder;
  engine::Log::Capture log;
  int coinsChangeCount = 0;
  int inGameChangeCount = 0;
  std::vector<int> addedCounts;
  engine::Subscription coinsChanges;
  engine::Subscription inGameChanges;
  engine::Subscription added;
};

TEST_F(CurrencyManagerTest, InitShowsTheSavedAmountsInShortNotation) {
  LoadGame();
  CurrencyManager* currencies = CurrencyManager::Instance();
  currencies->SetCoinsCount(1500);
  // Drops the raises of the first load and of SetCoinsCount, so that only the second load is
  // counted.
  coinsChangeCount = 0;
  const int savesBefore = Saves();

  currencies = LoadGame();
  EXPECT_EQ(currencies->CoinsCount(), 1500);
  EXPECT_EQ(currencies->CrystalsCount(), 300);
  EXPECT_EQ(currencies->coinsLabel->text(), "1.50k");
  EXPECT_EQ(currencies->crystalsLabel->text(), "300");
  // One load with its Init raises the event twice and saves twice, although no amount has changed.
  EXPECT_EQ(coinsChangeCount, 2);
  EXPECT_EQ(Saves(), savesBefore + 2);
}

TEST_F(CurrencyManagerTest, CrystalsAloneRaiseOnCoinsChangeAndAreSaved) {
  CurrencyManager* currencies = LoadGame();
  coinsChangeCount = 0;

  currencies->AddCrystals(25);
  currencies->ReduceCrystals(5);
  // One raise for each call, and the amounts run 300 + 25 - 5 = 320. OnCoinsAdded stays silent, as
  // it belongs to coins alone.
  EXPECT_EQ(coinsChangeCount, 2);
  EXPECT_EQ(currencies->crystalsLabel->text(), "320");
  EXPECT_EQ(FileRecord().crystalsCount, 320);
  EXPECT_EQ(FileRecord().coinsCount, 0);
  EXPECT_TRUE(addedCounts.empty());
}

TEST_F(CurrencyManagerTest, AddCoinsOfZeroStillSavesAndRaisesBothEvents) {
  CurrencyManager* currencies = LoadGame();
  coinsChangeCount = 0;
  const int savesBefore = Saves();

  currencies->AddCoins(0);
  EXPECT_EQ(Saves(), savesBefore + 1);
  EXPECT_EQ(coinsChangeCount, 1);
  EXPECT_EQ(addedCounts, std::vector<int>{0});
}

TEST_F(CurrencyManagerTest, AmountsStopAtTheLargestIntAndNeverGoBelowZero) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* what;
    std::function<void(CurrencyManager&)> change;
    int coins, crystals, inBattle;
  };
  // Each case starts from 40 coins and 300 crystals, and the three numbers are the amounts
  // expected after the change. Taking 100 from 40 would give -60 and stops at 0. Taking kMin means
  // adding 2147483648, which an int cannot hold even before the 40 is added, so the result stops
  // at kMax.
  const Case cases[] = {
      {"coins added past the top", [](CurrencyManager& c) { c.AddCoins(kMax); }, kMax, 300, 0},
      {"coins taken past zero", [](CurrencyManager& c) { c.ReduceCoins(100); }, 0, 300, 0},
      {"coins taken as a negative amount", [](CurrencyManager& c) { c.ReduceCoins(kMin); }, kMax,
       300, 0},
      {"coins set below zero", [](CurrencyManager& c) { c.SetCoinsCount(-60); }, 0, 300, 0},
      {"crystals added past the top", [](CurrencyManager& c) { c.AddCrystals(kMax); }, 40, kMax, 0},
      {"crystals taken past zero", [](CurrencyManager& c) { c.ReduceCrystals(kMax); }, 40, 0, 0},
      {"battle coins past the top",
       [](CurrencyManager& c) {
         // The first call leaves 2147483646, one below the top, so the second would overflow a
         // plain int sum.
         c.AddInBattleCoins(kMax - 1);
         c.AddInBattleCoins(kMax);
       },
       40, 300, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh load puts the battle coins back to 0, but coins and crystals come back from the file
    // as the previous case left them, so both are set again.
    CurrencyManager* currencies = LoadGame();
    currencies->SetCoinsCount(40);
    currencies->SetCrystalsCount(300);
    c.change(*currencies);
    EXPECT_EQ(currencies->CoinsCount(), c.coins);
    EXPECT_EQ(currencies->CrystalsCount(), c.crystals);
    EXPECT_EQ(currencies->InBattleCoinsCount(), c.inBattle);
    // The file has to agree with the getters, which shows that the limited amount is the one
    // saved.
    EXPECT_EQ(FileRecord().coinsCount, c.coins);
    EXPECT_EQ(FileRecord().crystalsCount, c.crystals);
  }
}

TEST_F(CurrencyManagerTest, InBattleCoinsAreNeverSavedAndStartAtZeroAfterAReload) {
  CurrencyManager* currencies = LoadGame();
  const int savesBefore = Saves();
  currencies->AddInBattleCoins(7);
  currencies->AddInBattleCoins(3);
  EXPECT_EQ(currencies->InBattleCoinsCount(), 10);
  EXPECT_EQ(inGameChangeCount, 2);
  EXPECT_EQ(Saves(), savesBefore);
  EXPECT_EQ(currencies->CoinsCount(), 0) << "collected coins are paid out by the level flow";
  // Coins reach the saved amount only through this explicit call; the 10 battle coins do not move
  // over by themselves.
  currencies->AddCoins(10);
  coinsChangeCount = 0;

  currencies = LoadGame();
  EXPECT_EQ(currencies->InBattleCoinsCount(), 0);
  EXPECT_EQ(currencies->CoinsCount(), 10);
  // The class-wide event outlived the old manager and hears the new one.
  EXPECT_EQ(coinsChangeCount, 2);
}

}  // namespace
}  // namespace game
