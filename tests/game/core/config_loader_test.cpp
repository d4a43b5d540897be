/*
 * Checks the configuration loader from both sides: the real designer files must load without
 * faults, and damaged variants must be refused with a message naming the file, the place and the
 * reason. Some tests load a whole folder, which covers missing files, folders and sizes on disk;
 * others hand text straight to the reader of one file. The broken variants are mostly made from
 * the real files with a single change, so those files have to be valid for the reported fault to
 * be the intended one.
 */
#include "game/core/config_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

const std::filesystem::path kAssets = EPOCH_SOURCE_ASSETS;

// A file that cannot be opened gives an empty string rather than a failure here; the parse or
// check that follows is what then fails.
std::string ReadAsset(const std::string& name) {
  std::ifstream file(kAssets / "config" / name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every line gets its own line break, so comparing the result with one message and its break also
// proves that it was the only fault.
std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

TEST(ConfigLoader, LoadsTheDesignerFilesWithoutFaults) {
  ConfigResult<GameConfig> config = ConfigLoader::LoadConfig(kAssets);
  ASSERT_TRUE(config.Ok()) << Joined(config.Errors());

  const CoreScriptable& core = config.Value().core;
  ASSERT_EQ(core.AgeDatas.size(), 5u);
  EXPECT_EQ(core.AgeDatas.back().ageName, "Space");
  std::set<AttackType> kinds;
  for (const AgeData& age : core.AgeDatas) {
    // The fixed counts and the price range tie the test to the balance of the shipped files: a
    // deliberate change to the ages, their rosters or the first unit's price has to be made here
    // too.
    EXPECT_EQ(age.unitDatas.size(), 4u) << age.ageName;
    EXPECT_GE(age.unitDatas[0].FoodPrice, 10) << age.ageName;
    EXPECT_LE(age.unitDatas[0].FoodPrice, 15) << age.ageName;
    for (const UnitData& unit : age.unitDatas) kinds.insert(unit.UnitStats.AttackType);
  }
  // A set drops repeats, so five entries mean that each of the five attack types is used by at
  // least one unit.
  EXPECT_EQ(kinds.size(), 5u) << "every attack kind has a unit";
  EXPECT_EQ(config.Value().scene.ageCollidersData.size(), core.AgeDatas.size());
  EXPECT_EQ(config.Value().services.analytics.fileName, "analytics.jsonl");
}

TEST(ConfigLoader, TheCardCatalogueSpansEveryRarityAndTheLevelsOpenItUp) {
  ConfigResult<GameConfig> config = ConfigLoader::LoadConfig(kAssets);
  ASSERT_TRUE(config.Ok()) << Joined(config.Errors());
  const CoreScriptable& core = config.Value().core;
  EXPECT_GE(core.BonusCards.size(), 20u);
  std::set<Rarity> rarities;
  for (const BonusCardData& card : core.BonusCards) {
    rarities.insert(card.Rarity);
    // Icon paths are relative to the asset root, so a card whose picture was renamed or deleted
    // fails here.
    EXPECT_TRUE(std::filesystem::exists(kAssets / card.Icon)) << card.Icon;
  }
  EXPECT_EQ(rarities.size(), 4u);
  ASSERT_GE(core.CardsLevelDatas.size(), 5u);
  // The final level has to open exactly the whole catalogue: adding a card without raising this
  // count would leave one that can never drop.
  EXPECT_EQ(static_cast<std::size_t>(core.CardsLevelDatas.back().AvailableCardsCount),
            core.BonusCards.size())
      << "the last level lets every card drop";
}

// Two different files are named in the same result, so loading must go on after the first
// unreadable one instead of stopping there.
TEST(ConfigLoader, NamesTheFileThatCannotBeRead) {
  ConfigResult<GameConfig> config = ConfigLoader::LoadConfig(kAssets / "no-such-folder");
  ASSERT_FALSE(config.Ok());
  EXPECT_THAT(Joined(config.Errors()), HasSubstr("core.json: cannot read"));
  EXPECT_THAT(Joined(config.Errors()), HasSubstr("services.json: cannot read"));
}

TEST(ConfigLoader, NamesAFolderWhereAFileShouldBe) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("epoch-config-" + std::to_string(::getpid()));
  // This creates core.json itself as a directory. The process id in the root's name keeps test
  // runs that happen at the same time apart.
  std::filesystem::create_directories(root / "config" / "core.json");
  ConfigResult<GameConfig> config = ConfigLoader::LoadConfig(root);
  // Removed before the assertions, because a failing ASSERT leaves the function at once and would
  // leave the folder behind.
  std::filesystem::remove_all(root);
  ASSERT_FALSE(config.Ok());
  EXPECT_THAT(Joined(config.Errors()), HasSubstr("core.json is a folder, not a file"));
  // The folder must be recognised before its content is read; otherwise the empty text would be
  // blamed as bad JSON.
  EXPECT_THAT(Joined(config.Errors()), ::testing::Not(HasSubstr("not valid JSON")));
}

// The three bytes EF BB BF are the UTF-8 mark some editors put at the start of a file. JSON text
// does not include them, so the reader has to skip them.
TEST(ConfigLoader, ReadsAFileThatStartsWithAByteOrderMark) {
  ConfigResult<CoreScriptable> core =
      ConfigLoader::ReadCore("\xEF\xBB\xBF" + ReadAsset("core.json"));
  EXPECT_TRUE(core.Ok()) << Joined(core.Errors());
}

TEST(ConfigLoader, RefusesNestingNoRealFileNeedsBeforeParsingIt) {
  // One level more than the 64 allowed: offsets count from 0, so the 65th bracket is at byte 64.
  // The text is otherwise well formed, so only the depth can refuse it.
  const std::string balanced = std::string(65, '[') + std::string(65, ']');
  // Never closed, so a parser would call it invalid JSON. Getting the depth message instead shows
  // that the check comes first and stops at the same bracket.
  const std::string unclosed(200'000, '[');
  for (const std::string& text : {balanced, unclosed}) {
    EXPECT_EQ(Joined(ConfigLoader::ReadCore(text).Errors()),
              "core.json: nested deeper than 64 levels at byte 64\n");
  }
  // Brackets inside a string open no level, so a hundred of them must pass the depth check. The
  // text still has other faults, which is why only the word for nesting is ruled out.
  const std::string inString = R"({"note": ")" + std::string(100, '[') + R"("})";
  EXPECT_THAT(Joined(ConfigLoader::ReadCore(inString).Errors()),
              ::testing::Not(HasSubstr("nested")));
}

TEST(ConfigLoader, RefusesAFileAboveTheSizeBoundBeforeParsingIt) {
  // A million records: the size alone refuses it, whatever it holds.
  std::string huge = R"({"AgeDatas": [)";
  // Three bytes a record, with 14 before and 4 after, make 3,000,018 bytes. Every record is also
  // empty and would raise missing members, so the single fault expected below shows that nothing
  // was looked at beyond the size.
  for (int i = 0; i < 1'000'000; ++i) huge += "{},";
  huge += "{}]}";
  const std::string fault =
      fmt::format("core.json: {} bytes, above the {} a designer file may hold\n", huge.size(),
                  ConfigLoader::kMaxFileBytes);
  EXPECT_EQ(Joined(ConfigLoader::ReadCore(huge).Errors()), fault);

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("epoch-config-big-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "config");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(root / "config" / "core.json") << huge;
  ConfigResult<GameConfig> config = ConfigLoader::LoadConfig(root);
  std::filesystem::remove_all(root);
  // A substring this time, since the folder holds no other designer file and their absence is
  // reported too.
  EXPECT_THAT(Joined(config.Errors()), HasSubstr(fault));
}

TEST(ConfigLoader, QuotesAtMostTheStartOfALongBadInput) {
  const std::string name(100'000, 'x');
  const std::string text = R"({"AgeDatas": [{")" + name + R"(": ")" + name + R"("}]})";
  const std::vector<std::string> errors = ConfigLoader::ReadCore(text).Errors();
  ASSERT_FALSE(errors.empty());
  for (const std::string& line : errors) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
  // The length given is that of the whole path: the 12 characters of "/AgeDatas/0/" and the
  // 100,000 of the name. The line itself stays under 300, so a huge input cannot flood the log.
  EXPECT_THAT(Joined(errors), HasSubstr("... (100012 bytes): unknown member"));
}

// The values index the array of file names in FaultsOf, so both must keep the same order.
enum class File { Core, Scene, Services };

// A designer file with one change: the member at pointer replaced by the JSON text replacement,
// or removed when replacement is null. An empty pointer replaces the whole text.
struct BadFile {
  File file;
  // A JSON pointer such as "/AgeDatas/0/enemyHealth", where numbers count array entries from 0.
  // Naming a member that does not exist adds it, which is how the unknown member case is made.
  const char* pointer;
  const char* replacement;
  // Matched as a part of the reported text, so a row may stop before the end of a long message.
  const char* fault;
};

constexpr BadFile kBadFiles[] = {
    {File::Core, "/AgeDatas/0/enemyHealth", R"("400")",
     "core.json: /AgeDatas/0/enemyHealth: expected a number, found \"400\""},
    {File::Core, "/AgeDatas/1/unitDatas/2/UnitStats/AttackCooldown", nullptr,
     "core.json: /AgeDatas/1/unitDatas/2/UnitStats/AttackCooldown: missing member"},
    {File::Core, "/AgeDatas/0/unitDatas/0/UnitStats/MoveSped", "90",
     "core.json: /AgeDatas/0/unitDatas/0/UnitStats/MoveSped: unknown member"},
    {File::Core, "/AgeDatas/0/unitDatas/1/UnitStats/AttackType", R"("Laser")",
     "\"Laser\" is not a valid AttackType (Melee, Heavy, Ranged, Shoot, Bullet)"},
    {File::Core, "/WavesDatas/0/waves/1/units/0", "4",
     "core.json: /WavesDatas/0/waves/1/units/0: unit 4 is not in the roster of age 0"},
    {File::Core, "/AgeDatas/2/locationData/enemyAI/waveDataIndex", "5",
     "core.json: /AgeDatas/2/locationData/enemyAI/waveDataIndex: 5 does not name a wave set"},
    {File::Core, "/AgeDatas/2/unitDatas/0/Bought", "false",
     "core.json: /AgeDatas/2/unitDatas/0/Bought: the starting unit of an age must be bought"},
    {File::Core, "/AgeDatas/0/unitDatas/1/Name", R"("Clubman")",
     "core.json: /AgeDatas/0/unitDatas/1/Name: \"Clubman\" is already the name of unit 0"},
    {File::Core, "/TimelineGrowth/EnemyHealth", "0.9",
     "core.json: /TimelineGrowth/EnemyHealth: 0.9 must be at least 1"},
    {File::Core, "/CardsLevelDatas/0/AvailableCardsCount", "-3",
     "core.json: /CardsLevelDatas/0/AvailableCardsCount: -3 must be at least 1"},
    {File::Core, "/CardsLevelDatas/1/RarityDatas/1", nullptr,
     "core.json: /CardsLevelDatas/1/RarityDatas: no entry for Rare"},
    {File::Core, "/CardsLevelDatas/0/RarityDatas/3", nullptr,
     "core.json: /CardsLevelDatas/0/RarityDatas: no entry for Legendary"},
    {File::Core, "/BonusCards/3/BonusType", R"("FoodProduction")",
     "core.json: /BonusCards/3/BonusType: no unit applies FoodProduction; a card raises "
     "UnitHealth or UnitDamage"},
    {File::Core, "/ZombieWavesDatas/3/waves/0/units/0", "4",
     "core.json: /ZombieWavesDatas/3/waves/0/units/0: unit 4 is not in ZombiUnitsDatas"},
    {File::Core, "/ZombieWavesDatas/9", nullptr,
     "core.json: /ZombieWavesDatas: needs a wave set for each of the 10 dungeon difficulties"},
    {File::Core, "/WavesDatas/1/waves/13/units", "[0]",
     "core.json: /WavesDatas/1/waves/13/units: the last wave of a set is never spawned"},
    {File::Core, "/WavesDatas/1/waves", "[]", "core.json: /WavesDatas/1/waves: needs at least 1"},
    {File::Core, "/AgeDatas", "[]", "core.json: /AgeDatas: needs at least 1 entry"},
    {File::Core, "/AgeDatas/0/homeBack", R"("/art/ages/stone/home_back.svg")",
     "core.json: /AgeDatas/0/homeBack: \"/art/ages/stone/home_back.svg\" must be a relative"},
    {File::Core, "", "hello", "core.json: not valid JSON: parse error at line 1, column"},
    {File::Core, "", "{\n  \"AgeDatas\": [\n    ,\n  ]\n}",
     "core.json: not valid JSON: parse error at line 3, column 5"},
    {File::Core, "", R"({"AgeDatas": [], "WavesDatas": [{"waves": [], "waves": []}]})",
     "core.json: /WavesDatas/0/waves: member given twice"},
    {File::Scene, "/ageCollidersData/4", nullptr,
     "scene.json: /ageCollidersData: 4 entries for 5 ages"},
    {File::Scene, "/rewardAds/maxFreeCrystalsAds", "2.5",
     "scene.json: /rewardAds/maxFreeCrystalsAds: expected an integer, found 2.5"},
    {File::Scene, "/quests/4/Icon", R"("art/ui/quests/spend_food.bmp")",
     "scene.json: /quests/4/Icon: \"art/ui/quests/spend_food.bmp\" must be a relative"},
    {File::Scene, "/quests/2", nullptr,
     "scene.json: /quests: no record of type WatchAds, which the daily sequence reaches"},
    {File::Scene, "/tutorialStepsAction/3", R"("CheerFirstSpawn")",
     "scene.json: /tutorialStepsAction/3: \"CheerFirstSpawn\" is not a tutorial step"},
    {File::Scene, "/tutorialStepsAction/3", R"("PointAtBattleButton")",
     "scene.json: /tutorialStepsAction/3: \"PointAtBattleButton\" must come before "
     "\"PointAtFirstUnitCard\""},
    {File::Scene, "/tutorialStepsAction/3", R"("PointAtFirstUnitCard")",
     "scene.json: /tutorialStepsAction/3: \"PointAtFirstUnitCard\" is listed twice"},
    {File::Scene, "/tutorialStepsAction/3", "3",
     "scene.json: /tutorialStepsAction/3: expected a string, found 3"},
    {File::Services, "/analytics/fileName", R"("logs/analytics.jsonl")",
     "services.json: /analytics/fileName: \"logs/analytics.jsonl\" must be a plain file name"},
    {File::Services, "/ads/APPLOVIN_SDK_KEY", R"("short")",
     "services.json: /ads/APPLOVIN_SDK_KEY: must be empty or 86 letters"},
    {File::Services, "/network/failedLoadShare", "1.5",
     "services.json: /network/failedLoadShare: 1.5 must be between 0 and 1"},
    {File::Services, "/network/loadLatencyMax", "0.1",
     "services.json: /network/loadLatencyMax: must not be below loadLatencyMin"},
    {File::Services, "/network/sources/0/weight", "0",
     "services.json: /network/sources/0/weight: 0 must be above 0"},
    // Every number stops at the game's own limits, integers are read as integers, links are
    // https addresses and the lists the game draws from hold something.
    {File::Scene, "/quests/0/Reward", "2147483647",
     "scene.json: /quests/0/Reward: 2147483647 must be at most 1000000000"},
    {File::Scene, "/quests/0/Reward", "60.5",
     "scene.json: /quests/0/Reward: expected an integer, found 60.5"},
    {File::Core, "/DungeonDatas/0/Reward", "2147483647",
     "core.json: /DungeonDatas/0/Reward: 2147483647 must be at most 1000000000"},
    {File::Core, "/AgeDatas/0/unitDatas/0/UnitStats/MoveSpeed", "1e20",
     "core.json: /AgeDatas/0/unitDatas/0/UnitStats/MoveSpeed: 1e+20 must be at most 1000000000"},
    {File::Core, "/AgeDatas/0/enemyHealth", "1e20",
     "core.json: /AgeDatas/0/enemyHealth: 1e+20 must be at most 1000000000"},
    {File::Services, "/links/privacyPolicy", R"("text")",
     "services.json: /links/privacyPolicy: \"text\" must be empty or an https address"},
    {File::Services, "/links/moreGames", R"("http://example.com")",
     "services.json: /links/moreGames: \"http://example.com\" must be empty or an https address"},
    {File::Services, "/network/sources", "[]", "services.json: /network/sources: needs at least 1"},
};

// Builds the damaged text and returns what the matching reader reports. With a pointer, the real
// file is parsed, changed in one place and written out again; without one, the replacement is the
// text itself and need not be JSON.
std::vector<std::string> FaultsOf(const BadFile& bad) {
  const char* names[] = {"core.json", "scene.json", "services.json"};
  std::string text = bad.replacement ? bad.replacement : "";
  if (bad.pointer[0] != '\0') {
    Json json = Json::parse(ReadAsset(names[static_cast<int>(bad.file)]));
    const Json::json_pointer pointer(bad.pointer);
    // The parent is needed for removal, since an element can only be erased through the array or
    // object holding it.
    Json& parent = json[pointer.parent_pointer()];
    if (bad.replacement) {
      json[pointer] = Json::parse(bad.replacement);
    } else if (parent.is_array()) {
      // Later entries move down by one: removing rarity entry 1 leaves a shorter list with that
      // rarity absent, not a gap or a null.
      parent.erase(static_cast<Json::size_type>(std::stoul(pointer.back())));
    } else {
      parent.erase(pointer.back());
    }
    text = json.dump(2);
  }
  switch (bad.file) {
    case File::Core:
      return ConfigLoader::ReadCore(text).Errors();
    case File::Scene:
      // The scene reader is told the number of ages because it sees only its own text. Five
      // matches the shipped core file, so dropping one collider entry gives "4 entries for 5
      // ages".
      return ConfigLoader::ReadScene(text, 5).Errors();
    case File::Services:
      return ConfigLoader::ReadServices(text).Errors();
  }
  // Reached by none of the three enumerators; it gives the function a result on every path.
  return {};
}

TEST(ConfigLoader, RefusesBrokenFilesNamingFilePathAndFault) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(std::string(bad.pointer) + " " +
                 (bad.replacement ? bad.replacement : "(removed)"));
    const std::vector<std::string> faults = FaultsOf(bad);
    // An empty list would mean that the broken file was accepted, and this ends the test at that
    // row. A wrong message only records a failure, and the remaining rows still run.
    ASSERT_FALSE(faults.empty());
    EXPECT_THAT(Joined(faults), HasSubstr(bad.fault));
  }
}

TEST(ConfigLoader, ShowsTheFirstTenFaultsAndCountsTheRest) {
  Json json = Json::parse(ReadAsset("core.json"));
  // Fifteen unknown members give fifteen separate faults. Ten are listed and one closing line
  // counts the other five, which makes eleven lines.
  for (int i = 0; i < 15; ++i) json["AgeDatas"][0][("extra" + std::to_string(i))] = i;
  const std::vector<std::string> faults = ConfigLoader::ReadCore(json.dump()).Errors();
  ASSERT_EQ(faults.size(), 11u);
  EXPECT_EQ(faults.back(), "core.json: 5 more faults not shown");
}

}  // namespace
}  // namespace game
