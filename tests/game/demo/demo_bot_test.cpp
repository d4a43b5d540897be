#include "game/demo/demo_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/buy_unit_card.h"
#include "game/battle/game_modes_manager.h"
#include "game/core/bonus_card_data.h"
#include "game/core/currency_manager.h"
#include "game/core/dungeon_data.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/core/unit_data.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/card_information_window.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/quests_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/ui/rate_us.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using engine::Application;

// The real scene "Game" launched with the demo bot playing.
class DemoBotTest : public game_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    DemoBot::ResetRun();
  }
  void TearDown() override {
    DemoBot::ResetRun();
    GameManager::CollectCoins = false;
    BattleSceneTest::TearDown();
  }

  // A returning player's save, launched with the demo, up to the end of the loading screen:
  // the first moment the bot may press anything.
  void LaunchDemo(SaveData save, int battles = 0, std::filesystem::path log = {},
                  engine::AdsMode ads = engine::AdsMode::Fill) {
    save.tutorCompleted = true;
    engine::LaunchOptions options;
    options.demo = true;
    options.adsMode = ads;
    options.demoBattles = battles;
    options.demoLog = std::move(log);
    engine::LaunchOptions::Set(options);
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    Launch();
    for (int frame = 0; frame < 600 && !GameManager::Instance()->LoadFinished(); ++frame)
      Application::StepFrames(1);
    ASSERT_TRUE(GameManager::Instance()->LoadFinished());
    ASSERT_FALSE(InBattle());
  }
  // A save whose crystals buy no card and whose keys were spent at the last refill: nothing but
  // the campaign to play.
  static SaveData CampaignSave() {
    SaveData save;
    save.crystalsCount = 0;
    save.keysCount = 0;
    save.keysReplanishedTime = SavedTime::StampNow();
    return save;
  }
  static bool InBattle() { return Mode().LevelData.BattleStart; }
  static bool AdPlaying() { return engine::GameObject::Find("AdOverlay") != nullptr; }
  // A returning player's save whose daily quest asks for two ads, none watched yet.
  static SaveData WatchAdsSave() {
    SaveData save = CampaignSave();
    save.battleNumber = 3;
    save.rated = true;
    save.activeQuest = static_cast<int>(QuestType::WatchAds);
    save.questOrder = 3;
    save.activeQuestProgress = 0;
    return save;
  }
  // A run of two battles, each lost as soon as the bot starts it, on the ads quest: it must end
  // without an ad watched.
  void PlayTwoBattlesWithTheAdsQuest(engine::AdsMode ads) {
    ASSERT_NO_FATAL_FAILURE(LaunchDemo(WatchAdsSave(), 2, {}, ads));
    for (int frame = 0; frame < 6000 && !Application::quitRequested(); ++frame) {
      Application::StepFrames(1);
      if (InBattle()) LoseAndCollect();
    }
    ASSERT_TRUE(Application::quitRequested()) << "the run hung";
    EXPECT_EQ(DemoBot::BattlesPlayed(), 2);
    EXPECT_EQ(MyAdsManager::Instance()->freeCrystalsAdsWatchCount(), 0);
    EXPECT_EQ(QuestsManager::Instance()->activeQuestType(), QuestType::WatchAds);
  }
  // Ends the battle the bot is in and steps until it has collected and is back in the menu.
  static void LoseAndCollect() {
    Levels().EndLevel(false);
    EndBattle(0);
    Application::StepSeconds(DemoBot::kEndWindowPause + 1);
    for (int frame = 0; frame < 600 && InBattle(); ++frame) Application::StepFrames(1);
  }
  static int Coins() { return CurrencyManager::Instance()->CoinsCount(); }
  // The battle's spawned units on the player's side, besides the base.
  static int PlayerUnits() {
    return static_cast<int>(UnitsManager::Instance()->playerUnits().size()) - 1;
  }
  // Ends the battle as a fallen base would, with purse coins collected.
  static void EndBattle(int purse) {
    CurrencyManager::Instance()->AddInBattleCoins(purse);
    Levels().BattleEnd();
  }
};

TEST_F(DemoBotTest, OnlyADemoLaunchHasTheBot) {
  LaunchWith({});
  EXPECT_EQ(engine::GameObject::Find("DemoBot"), nullptr);
  Application::StepSeconds(5);
  EXPECT_FALSE(InBattle());
}

TEST_F(DemoBotTest, StartsABattleFromTheMenuAndSpawnsOnceTheCardUnlocks) {
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(CampaignSave()));
  ASSERT_NE(engine::GameObject::Find("DemoBot"), nullptr);
  Application::StepSeconds(DemoBot::kActionGap + 0.1f);
  ASSERT_TRUE(InBattle());
  EXPECT_EQ(Levels().battleCounter(), 1);
  // The starting food is the first card's price minus 3: the card is still locked.
  EXPECT_EQ(PlayerUnits(), 0);

  const int price = Field().unitCards().front().second->FoodPrice;
  while (Food().FoodCount() < price) Application::StepFrames(1);
  Application::StepSeconds(DemoBot::kActionGap + 0.1f);
  EXPECT_EQ(PlayerUnits(), 1);
  EXPECT_LT(Food().FoodCount(), price);
}

TEST_F(DemoBotTest, CollectsAfterAPauseAndQuitsWhenItsBattlesArePlayed) {
  SaveData save = CampaignSave();
  save.coinsCount = 10;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save, 1));
  Application::StepSeconds(1);
  ASSERT_TRUE(InBattle());
  EndBattle(40);

  // The window stays long enough for a screenshot.
  Application::StepSeconds(DemoBot::kEndWindowPause - 0.5f);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(DemoBot::BattlesPlayed(), 0);
  EXPECT_FALSE(Application::quitRequested());

  Application::StepSeconds(1);
  EXPECT_EQ(DemoBot::BattlesPlayed(), 1);
  // The reloaded menu, then the quit instead of a second battle.
  Application::StepSeconds(6);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(Save().coinsCount, 50);
  EXPECT_FALSE(InBattle());
}

TEST_F(DemoBotTest, LogsEachCollectedBattleAsOneJsonLineReplacingAnEarlierRunsLog) {
  const auto log = folder.Path() / "logs" / "battles.jsonl";
  std::filesystem::create_directories(log.parent_path());
  std::ofstream(log) << "{\"battle\": 7}\n";
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(CampaignSave(), 0, log));
  // Two battles of 2 real seconds each, lost, then won.
  for (const bool win : {false, true}) {
    for (int frame = 0; frame < 600 && !InBattle(); ++frame) Application::StepFrames(1);
    ASSERT_TRUE(InBattle());
    Application::StepSeconds(2);
    CurrencyManager::Instance()->AddInBattleCoins(win ? 90 : 40);
    Levels().EndLevel(win);
    if (win) Levels().CompleteLevel();
    Levels().BattleEnd();
    Application::StepSeconds(DemoBot::kEndWindowPause + 2 * DemoBot::kActionGap);
    ASSERT_FALSE(InBattle());
    ASSERT_EQ(DemoBot::BattlesPlayed(), win ? 2 : 1);
  }

  std::ifstream in(log);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(line["battle"], i + 1);
    EXPECT_EQ(line["mode"], "campaign");
    EXPECT_EQ(line["location"], 0);
    EXPECT_FALSE(line.contains("dungeon"));
    EXPECT_EQ(line["crystals"], 0);
    EXPECT_EQ(line["win"], i == 1);
    EXPECT_EQ(line["coins"], i == 1 ? 90 : 40);
    EXPECT_EQ(line["locationsCompleted"], i);
    EXPECT_EQ(line["age"], 0);
    EXPECT_EQ(line["timeline"], 0);
    // Two real seconds at the battle's 1.5 times speed.
    EXPECT_NEAR(line["seconds"].get<float>(), 3.0f, 0.1f);
  }
}

TEST_F(DemoBotTest, BuysTheNextUnitThenFoodThenHealthBeforeTheNextBattle) {
  SaveData save = CampaignSave();
  // The second unit (750), food levels 1 and 2 (150, 194), health level 1 (200).
  save.coinsCount = 750 + 150 + 194 + 200;
  save.battleNumber = 1;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  Application::StepSeconds(1);
  EXPECT_FALSE(InBattle()) << "the battle started before the shopping";

  Application::StepSeconds(5);
  const UpgradeManager& upgrades = *UpgradeManager::Instance();
  EXPECT_TRUE(Levels().buyUnitCards().at(1)->UnitData()->Bought);
  EXPECT_EQ(upgrades.FoodLevel, 3);
  EXPECT_EQ(upgrades.HealthLevel, 2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(InBattle());
  EXPECT_EQ(Field().unitCards().size(), 2u);
}

TEST_F(DemoBotTest, GivesUpShoppingBehindALockedTabAndPlays) {
  SaveData save = CampaignSave();
  save.coinsCount = 750 + 150;
  save.battleNumber = 1;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  // As the tutorial does: the lock overlay lies over the tab and takes its taps.
  UIManager::Instance()->mainTabsWindow->LockUpgrades();

  Application::StepSeconds((DemoBot::kShoppingAttempts + 3) * DemoBot::kActionGap);
  EXPECT_TRUE(Levels().buyUnitCards().at(1)->UnitData()->Bought);
  EXPECT_EQ(UpgradeManager::Instance()->FoodLevel, 1);
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(InBattle());
}

TEST_F(DemoBotTest, ClosesTheRatingPromptBeforeItPlays) {
  SaveData save = CampaignSave();
  save.battleNumber = 5;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  const RateUs& prompt = *GameManager::Instance()->rateUsWindow;
  ASSERT_TRUE(prompt.gameObject()->activeInHierarchy());

  bool closedEarlier = false;
  for (int frame = 0; frame < 180 && !InBattle(); ++frame) {
    closedEarlier = !prompt.gameObject()->activeInHierarchy();
    Application::StepFrames(1);
  }
  EXPECT_TRUE(InBattle());
  EXPECT_TRUE(closedEarlier) << "the battle started under the prompt";
}

TEST_F(DemoBotTest, EvolvesAsSoonAsItCanPayBeforeBuyingAnything) {
  SaveData save = CampaignSave();
  // The first evolution costs 9,000; the second unit 750 more would also be affordable.
  save.coinsCount = 9750;
  save.battleNumber = 1;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  for (int press = 0; press < 8 && Levels().PlayerAgeIndex() == 0; ++press)
    Application::StepSeconds(DemoBot::kActionGap);
  EXPECT_EQ(Levels().PlayerAgeIndex(), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(CurrentConfig().core.AgeDatas[0].unitDatas[1].Bought);
  Application::StepSeconds(3);
  EXPECT_TRUE(InBattle());
}

TEST_F(DemoBotTest, SavesForTheEvolutionWhileTheNewestLocationNeedsTheNextAge) {
  SaveData save = CampaignSave();
  save.coinsCount = 1000;
  save.battleNumber = 3;
  save.locationsCompleted = 1;
  save.rated = true;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  Application::StepSeconds(3);
  EXPECT_TRUE(InBattle());
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(UpgradeManager::Instance()->FoodLevel, 1);
}

TEST_F(DemoBotTest, FallsBackToAnOlderLocationAfterTwoDefeatsAtTheNewest) {
  SaveData save = CampaignSave();
  save.battleNumber = 3;
  save.locationsCompleted = 1;
  save.rated = true;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  std::vector<int> locations;
  for (int battle = 0; battle < 3; ++battle) {
    for (int frame = 0; frame < 600 && !InBattle(); ++frame) Application::StepFrames(1);
    ASSERT_TRUE(InBattle());
    locations.push_back(Levels().CurrentLevelIndex());
    Levels().EndLevel(false);
    EndBattle(0);
    // The collect, then the reload back to the menu.
    Application::StepSeconds(DemoBot::kEndWindowPause + 1);
    for (int frame = 0; frame < 600 && InBattle(); ++frame) Application::StepFrames(1);
  }
  EXPECT_EQ(locations, (std::vector<int>{1, 1, 0}));
}

TEST_F(DemoBotTest, TakesTheFoodBoostOnceALocationAfterADefeatAtTheNewest) {
  SaveData save = CampaignSave();
  save.battleNumber = 5;
  // Past the age's first battles, where the boost is not offered.
  save.ageBattleNumber = 5;
  save.locationsCompleted = 1;
  // The age the newest location is made for: wins at an older one send the bot back to it.
  save.playerAge = 1;
  save.rated = true;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  int adsWatched = 0;
  const engine::Subscription watched =
      MyAdsManager::OnRVWatched().Subscribe([&adsWatched] { ++adsWatched; });
  struct Battle {
    // -1 for a dungeon.
    int location;
    bool win;
    bool boosted;
  };
  // No defeat yet; the first defeat at the newest; two defeats send it back to win coins at
  // location 0; back at the newest, lost; a dungeon (its ad entry after five campaign battles)
  // right after that defeat; the newest again: the boost was had there already.
  const std::vector<Battle> expected = {{1, false, false}, {1, false, true},  {0, true, false},
                                        {0, true, false},  {1, false, false}, {-1, false, false},
                                        {1, false, false}};
  std::vector<Battle> played;
  for (const Battle& battle : expected) {
    // The menu may hold an ad, a quest and a card reveal first.
    for (int frame = 0; frame < 3600 && !InBattle(); ++frame) Application::StepFrames(1);
    ASSERT_TRUE(InBattle());
    const bool dungeon = CurrentModeType() == GameMode::Zombie;
    const int before = adsWatched;
    // Long enough for the ad to play and pay.
    Application::StepSeconds(8);
    played.push_back(
        {dungeon ? -1 : Levels().CurrentLevelIndex(), battle.win, adsWatched > before});
    Levels().EndLevel(battle.win);
    if (dungeon) {
      // The player's base fell: home without an end window.
      GameManager::Instance()->ReloadScene();
      Application::StepFrames(2);
      continue;
    }
    EndBattle(0);
    Application::StepSeconds(DemoBot::kEndWindowPause + 1);
    for (int frame = 0; frame < 600 && InBattle(); ++frame) Application::StepFrames(1);
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(played[i].location, expected[i].location);
    EXPECT_EQ(played[i].boosted, expected[i].boosted);
  }
}

TEST_F(DemoBotTest, CollectsAFinishedQuestAndUpgradesACardAsFarAsItsDuplicatesPay) {
  SaveData save = CampaignSave();
  save.battleNumber = 3;
  save.rated = true;
  // A "Spawn units" quest at its goal of 10: 60 crystals, not enough for a card.
  save.activeQuest = static_cast<int>(QuestType::SpawnAnyUnit);
  save.questOrder = 1;
  save.activeQuestProgress = 10;
  // Five duplicates: level 1 costs 2, level 2 costs 3.
  for (const BonusCardData& card : CurrentConfig().core.BonusCards)
    save.BonusCardInGamesDatas.emplace_back(card.Name, false, 0, 0);
  save.BonusCardInGamesDatas.at(1) = {CurrentConfig().core.BonusCards.at(1).Name, true, 0, 5};
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));

  for (int frame = 0; frame < 1200 && !InBattle(); ++frame) Application::StepFrames(1);
  ASSERT_TRUE(InBattle());
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), 60);
  EXPECT_EQ(QuestsManager::Instance()->QuestsCompleted(), 1);
  const BonusCardInGameData& card = BonusCardsManager::Instance()->CardInGameDatas().at(1);
  EXPECT_EQ(card.Level, 2);
  EXPECT_EQ(card.CardsCollected, 0);
  EXPECT_FALSE(BonusCardsManager::Instance()->cardInformationWindow->gameObject()->activeSelf())
      << "the battle started under the card details";
}

TEST_F(DemoBotTest, WatchesTheShopsAdOnceAMenuUntilTheAdsQuestIsDone) {
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(WatchAdsSave()));
  // Scene managers are built afresh at every load.
  const auto quests = [] { return QuestsManager::Instance(); };
  // The first ad may still be loading at the first menu: the bot fights instead of waiting.
  std::vector<int> adsPerMenu;
  for (int menu = 0; menu < 4 && quests()->QuestsCompleted() == 0; ++menu) {
    int started = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 3000 && !InBattle(); ++frame) {
      Application::StepFrames(1);
      if (AdPlaying() && !wasPlaying) ++started;
      wasPlaying = AdPlaying();
    }
    ASSERT_TRUE(InBattle());
    adsPerMenu.push_back(started);
    LoseAndCollect();
  }
  EXPECT_LE(std::ranges::max(adsPerMenu), 1) << "more than one ad in a menu";
  // Watched to the end: an ad closed early pays neither the quest nor the crystals.
  EXPECT_EQ(MyAdsManager::Instance()->freeCrystalsAdsWatchCount(), 2);
  EXPECT_EQ(quests()->QuestsCompleted(), 1);
  EXPECT_EQ(quests()->activeQuestType(), QuestType::CollectCoins);
}

TEST_F(DemoBotTest, SkipsAnAdWhoseDisplayFailsAndStillPlaysItsBattles) {
  ASSERT_NO_FATAL_FAILURE(PlayTwoBattlesWithTheAdsQuest(engine::AdsMode::Fail));
  // The press was made, once a menu, and answered by the failed display.
  EXPECT_EQ(MyAdsManager::Instance()->rewardPlacement(), "FreeCrystals");
}

TEST_F(DemoBotTest, SkipsTheAdWhenNoneLoadsAndStillPlaysItsBattles) {
  ASSERT_NO_FATAL_FAILURE(PlayTwoBattlesWithTheAdsQuest(engine::AdsMode::None));
  EXPECT_EQ(MyAdsManager::Instance()->rewardPlacement(), "") << "pressed with no ad loaded";
}

TEST_F(DemoBotTest, LeavesACardTileItCannotTapAndStillBuysACard) {
  SaveData save = CampaignSave();
  save.battleNumber = 3;
  save.rated = true;
  save.crystalsCount = 100;
  for (const BonusCardData& card : CurrentConfig().core.BonusCards)
    save.BonusCardInGamesDatas.emplace_back(card.Name, false, 0, 0);
  save.BonusCardInGamesDatas.at(0) = {CurrentConfig().core.BonusCards.at(0).Name, true, 0, 2};
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  // As a tile scrolled out of the grid's view: it takes no tap.
  BonusCardsManager::Instance()->ActiveCards().at(0)->gameObject()->SetActive(false);

  for (int frame = 0; frame < 1200 && !InBattle(); ++frame) Application::StepFrames(1);
  ASSERT_TRUE(InBattle());
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), 0) << "gave up shopping at the tile";
  EXPECT_EQ(BonusCardsManager::Instance()->CardInGameDatas().at(0).Level, 0);
}

TEST_F(DemoBotTest, LogsALostDungeonTriesItOnceMoreThenTheDifficultyBelowUntilItsCardsChange) {
  const DungeonData& crypt = CurrentConfig().core.DungeonDatas.at(0);
  // 1-1 completed: the bot steps up to 1-2.
  engine::Preferences::SetInt(crypt.Name, 0);
  SaveData save = CampaignSave();
  save.keysCount = DungeonsManager::kMaxKeys;
  save.rated = true;
  const auto log = folder.Path() / "battles.jsonl";
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save, 0, log));
  const auto enterDungeon = [this] {
    for (int frame = 0; frame < 600 && !InBattle(); ++frame) Application::StepFrames(1);
    ASSERT_TRUE(InBattle());
    ASSERT_EQ(CurrentModeType(), GameMode::Zombie);
  };
  // The player's base falls: a lost dungeon goes home without an end window.
  const auto loseIt = [] {
    Application::StepSeconds(2);
    Levels().EndLevel(false);
    GameManager::Instance()->ReloadScene();
    Application::StepFrames(2);
  };
  // Two defeats at 1-2, then 1-1 while nothing changed; a card level later, 1-2 again.
  for (const int expected : {1, 1, 0}) {
    ASSERT_NO_FATAL_FAILURE(enterDungeon());
    EXPECT_EQ(DungeonsManager::Instance()->Difficulty(), expected);
    loseIt();
  }
  ASSERT_NO_FATAL_FAILURE(enterDungeon());
  EXPECT_EQ(DungeonsManager::Instance()->Difficulty(), 0) << "still unchanged";
  SaveData& saved = SaveManager::Instance()->GameData();
  ASSERT_FALSE(saved.BonusCardInGamesDatas.empty());
  saved.BonusCardInGamesDatas[0].Bought = true;
  loseIt();
  ASSERT_NO_FATAL_FAILURE(enterDungeon());
  EXPECT_EQ(DungeonsManager::Instance()->Difficulty(), 1) << "a card owned since";
  EXPECT_EQ(DungeonsManager::Instance()->KeysCount(), DungeonsManager::kMaxKeys);
  EXPECT_EQ(DemoBot::BattlesPlayed(), 4);

  std::ifstream in(log);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const nlohmann::json lost = nlohmann::json::parse(line);
  EXPECT_EQ(lost["battle"], 1);
  EXPECT_EQ(lost["mode"], "dungeon");
  EXPECT_EQ(lost["dungeon"], crypt.Name);
  EXPECT_EQ(lost["difficulty"], 1);
  EXPECT_EQ(lost["win"], false);
  EXPECT_EQ(lost["crystals"], 0);
  EXPECT_EQ(lost["bestDungeon"], 0);
  EXPECT_FALSE(lost.contains("location"));
}

TEST_F(DemoBotTest, TravelsToTheNextTimelineOnceEveryLocationIsWon) {
  SaveData save = CampaignSave();
  save.battleNumber = 30;
  save.locationsCompleted = static_cast<int>(CurrentConfig().core.AgeDatas.size());
  save.playerAge = save.locationsCompleted - 1;
  save.coinsCount = 700;
  save.rated = true;
  ASSERT_NO_FATAL_FAILURE(LaunchDemo(save));
  for (int frame = 0; frame < 600 && Levels().currentTimeline() == 0; ++frame)
    Application::StepFrames(1);
  EXPECT_EQ(Save().timeline, 1);
  Application::StepSeconds(4);
  EXPECT_EQ(Levels().currentTimeline(), 1);
  EXPECT_EQ(Levels().PlayerAgeIndex(), 0);
  EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
}

}  // namespace
}  // namespace game
