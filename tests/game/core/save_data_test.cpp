/*
 * Checks how the saved record is written as JSON and read back. There are two readers: FromJson
 * takes a record whole or refuses it with the place of the fault, while Salvage keeps each member
 * it can read and lists those it could not. Both must agree on older tutorial steps and on the
 * size bound. A new member has to be added to kDefaults and to EveryMemberSet, or the default text
 * no longer matches and the round trip leaves the member untested.
 */
#include "game/core/save_data.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every member at its default, in the file's order.
constexpr const char* kDefaults =
    R"({"coinsCount":0,"crystalsCount":300,"lvl":0,"timeline":0,"battleNumber":0,)"
    R"("winsCounter":0,"winsDungCounter":0,"dungeonBattleNumber":0,)"
    R"("dungeonCompletedNumber":0,"ageBattleNumber":0,"locationsCompleted":0,)"
    R"("playerAge":0,"bonusCardsLevel":0,"bonusCardsCount":0,"upgradeFoodLvl":1,)"
    R"("upgradeHealthLvl":1,"foodLevel":1,"healthLevel":1,"activeQuest":0,)"
    R"("questOrder":0,"questCompleted":0,"specificUnitIndex":0,)"
    R"("dailyCompletedQuests":0,"activeQuestProgress":0.0,"DailyQuestsCompleteTime":"",)"
    R"("adlessQuestSeconds":0.0,)"
    R"("keysCount":0,"freeCrystalsAdsCount":0,"freeCrystalsWatchCount":0,)"
    R"("keysReplanishedTime":"","freeCrystalsWatchTime":"","tutorStepsCompleted":0,)"
    R"("tutorCompleted":false,"mainSound":true,"musicSound":true,"rated":false,)"
    R"("rateUsTime":"","BonusCardInGamesDatas":[],"gameClockTime":"","saveVersion":1})";

TEST(SaveData, DefaultsAreWrittenInTableOrderWithoutIndentation) {
  // Comparing the whole text pins the member names, their order and the number format, such as 0.0
  // for a float.
  EXPECT_EQ(SaveData().ToJson(), kDefaults);
}

TEST(SaveData, ARecordWithEveryMemberMissingReadsAsTheDefaults) {
  engine::Result<SaveData> read = SaveData::FromJson("{}");
  ASSERT_TRUE(read.Ok()) << read.Error();
  // Checked as text and by equality, so a member that one comparison passes over still shows in
  // the other.
  EXPECT_EQ(read.Value().ToJson(), kDefaults);
  EXPECT_EQ(read.Value(), SaveData());
}

// Every member away from its default, each with a value of its own, so that a member the writer
// or the reader passes over comes back different. The format's version is the one exception: a
// record reads as the current format whatever it was written as.
SaveData EveryMemberSet() {
  SaveData data;
  // Numbers and times differ from member to member, so two members swapped in the writer or the
  // reader show up as well.
  data.coinsCount = 101;
  data.crystalsCount = 102;
  data.lvl = 103;
  data.timeline = 104;
  data.battleNumber = 105;
  data.winsCounter = 106;
  data.winsDungCounter = 107;
  data.dungeonBattleNumber = 108;
  data.dungeonCompletedNumber = 109;
  data.ageBattleNumber = 110;
  data.locationsCompleted = 111;
  data.playerAge = 112;
  data.bonusCardsLevel = 113;
  data.bonusCardsCount = 114;
  data.upgradeFoodLvl = 115;
  data.upgradeHealthLvl = 116;
  data.foodLevel = 117;
  data.healthLevel = 118;
  data.activeQuest = 119;
  data.questOrder = 120;
  data.questCompleted = 121;
  data.specificUnitIndex = 122;
  data.dailyCompletedQuests = 123;
  // 12.5 and 42.5 are exact in binary, which keeps rounding out of this check.
  data.activeQuestProgress = 12.5f;
  data.DailyQuestsCompleteTime = "2026-12-23T10:00:01Z";
  data.adlessQuestSeconds = 42.5f;
  data.keysCount = 126;
  data.freeCrystalsAdsCount = 127;
  data.freeCrystalsWatchCount = 128;
  data.keysReplanishedTime = "2026-12-23T10:00:02Z";
  data.freeCrystalsWatchTime = "2026-12-23T10:00:03Z";
  data.tutorStepsCompleted = 131;
  data.tutorCompleted = true;
  data.mainSound = false;
  data.musicSound = false;
  data.rated = true;
  data.rateUsTime = "2026-12-23T10:00:04Z";
  data.BonusCardInGamesDatas = {BonusCardInGameData("Steel Forge", true, 3, 2),
                                BonusCardInGameData("Chainmail")};
  // New is set by itself, as the constructor calls here do not pass it.
  data.BonusCardInGamesDatas[1].New = true;
  return data;
}

TEST(SaveData, EveryMemberReadsBackWhatWasWritten) {
  const SaveData data = EveryMemberSet();
  engine::Result<SaveData> read = SaveData::FromJson(data.ToJson());
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read.Value(), data);
  EXPECT_EQ(read.Value().ToJson(), data.ToJson());
}

TEST(SaveData, ReadsBackWhatItWrote) {
  SaveData data;
  // A negative count comes back as it is and is not raised to 0. The next value is the largest
  // 32-bit int, so it must be read without overflow.
  data.coinsCount = -12;
  data.crystalsCount = 2147483647;
  data.activeQuest = -1;
  data.tutorCompleted = true;
  data.mainSound = false;
  data.rateUsTime = "12/23/2026 10:00:00 AM";
  data.BonusCardInGamesDatas = {BonusCardInGameData("Steel Forge", true, 3, 2),
                                BonusCardInGameData("Chainmail")};
  data.BonusCardInGamesDatas[1].New = true;
  // Values that are hard to carry through text: 0.1 and a third have no exact binary form,
  // 16777217 rounds to 16777216 as a float, 3.4e38 is close to the largest float and 1e-45 is the
  // smallest above zero.
  for (float progress : {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4e38f, 1e-45f}) {
    data.activeQuestProgress = progress;
    engine::Result<SaveData> read = SaveData::FromJson(data.ToJson());
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), data) << progress;
  }
  data.activeQuestProgress = 0.1f;
  // The float is written in its short form, not widened to a double such as 0.10000000149011612.
  EXPECT_THAT(data.ToJson(), HasSubstr(R"("activeQuestProgress":0.1,)"));
}

TEST(SaveData, MissingMembersTakeTheirDefaults) {
  // A name the record does not know is passed over, so a save with additional members still loads.
  // Defaults also apply inside a card, which here lacks its Bought flag.
  engine::Result<SaveData> read = SaveData::FromJson(
      R"({"coinsCount": 5, "unknownLaterMember": 1,
          "BonusCardInGamesDatas": [{"Name": "Granary", "Level": 2}]})");
  ASSERT_TRUE(read.Ok()) << read.Error();
  SaveData expected;
  expected.coinsCount = 5;
  expected.BonusCardInGamesDatas = {BonusCardInGameData("Granary", false, 2, 0)};
  EXPECT_EQ(read.Value(), expected);
}

TEST(SaveData, ATutorialSavedInTheFormerStepListResumesAtTheSameStep) {
  // A record without saveVersion must not simply take the default 1 as other members do, or the
  // conversion would be skipped. Of the unversioned cases only 8 changes, to 7.
  const struct {
    const char* text;
    int stepsCompleted;
  } cases[] = {
      // Before the format had a version, by the place in the former list.
      {R"({"tutorStepsCompleted": 4})", 4},
      {R"({"tutorStepsCompleted": 7})", 7},
      {R"({"tutorStepsCompleted": 8})", 7},
      {R"({"tutorStepsCompleted": 9})", 9},
      {R"({"tutorStepsCompleted": 16})", 16},
      {R"({"tutorStepsCompleted": 17, "tutorCompleted": true})", 17},
      // Written in today's list: kept as it stands.
      {R"({"tutorStepsCompleted": 8, "saveVersion": 1})", 8},
  };
  for (const auto& c : cases) {
    engine::Result<SaveData> read = SaveData::FromJson(c.text);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().tutorStepsCompleted, c.stepsCompleted) << c.text;
    // The version reads as 1 after the conversion, so the next save stores it and a later load
    // does not convert the step again.
    EXPECT_EQ(read.Value().saveVersion, 1) << c.text;
    std::optional<SaveData::Salvaged> salvaged = SaveData::Salvage(c.text);
    ASSERT_TRUE(salvaged.has_value());
    EXPECT_EQ(salvaged->data.tutorStepsCompleted, c.stepsCompleted) << "salvaged: " << c.text;
  }
}

TEST(SaveData, RefusesTextThatIsNoRecordNamingTheFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // A fault begins with the path to the member, with array elements by index, counted from 0.
  // 3000000000 is a whole number but above the int limit of 2147483647, so it is refused, not
  // wrapped. The cut-off text is refused although its first member could be read.
  const Case cases[] = {
      {R"({"coinsCount": "5"})", R"(/coinsCount: expected an int, found "5")"},
      {R"({"foodLevel": 1.5})", "/foodLevel: expected an int, found 1.5"},
      {R"({"crystalsCount": 3000000000})", "/crystalsCount: expected an int"},
      {R"({"mainSound": 1})", "/mainSound: expected true or false, found 1"},
      {R"({"rateUsTime": null})", "/rateUsTime: expected a string, found null"},
      {R"({"activeQuestProgress": "0"})", "/activeQuestProgress: expected a float"},
      {R"({"BonusCardInGamesDatas": {}})", "/BonusCardInGamesDatas: expected an array"},
      {R"({"BonusCardInGamesDatas": [{"Level": "2"}]})", "/BonusCardInGamesDatas/0/Level"},
      {R"([1, 2])", "expected a JSON object, found an array"},
      {R"({"coinsCount": 5, "crystalsCou)", "not valid JSON: parse error at line 1"},
      {"", "not valid JSON"},
  };
  for (const Case& bad : cases) {
    engine::Result<SaveData> read = SaveData::FromJson(bad.text);
    ASSERT_FALSE(read.Ok()) << bad.text;
    // Only a part of the message is compared, which leaves the parser's further wording open.
    EXPECT_THAT(read.Error(), HasSubstr(bad.fault)) << bad.text;
  }
}

TEST(SaveData, ReadsAByteOrderMarkAndRefusesNestingNoSaveHas) {
  // The three bytes EF BB BF are the UTF-8 byte order mark. The last escape ends at the brace,
  // which is no hex digit.
  engine::Result<SaveData> marked = SaveData::FromJson("\xEF\xBB\xBF{\"coinsCount\": 5}");
  ASSERT_TRUE(marked.Ok()) << marked.Error();
  EXPECT_EQ(marked.Value().coinsCount, 5);

  // The depth has to be checked before the text is parsed in full, or so many open brackets could
  // exhaust the stack of a recursive parser. Bytes count from 0: the 64 allowed brackets are bytes
  // 0 to 63, and the one too many is byte 64.
  engine::Result<SaveData> deep = SaveData::FromJson(std::string(100'000, '['));
  ASSERT_FALSE(deep.Ok());
  EXPECT_EQ(deep.Error(), "nested deeper than 64 levels at byte 64");
}

TEST(SaveData, SalvageReadsWhatItCanAndNamesEachMemberThatFellBack) {
  std::optional<SaveData::Salvaged> salvaged = SaveData::Salvage(
      R"({"coinsCount": 1234, "keysCount": "5", "mainSound": 1, "playerAge": 2,
          "BonusCardInGamesDatas": [{"Name": "Granary", "Level": "2", "Bought": true}, 7,
                                    {"Name": "Chainmail", "Level": 4}]})");
  ASSERT_TRUE(salvaged.has_value());
  SaveData expected;
  expected.coinsCount = 1234;
  expected.playerAge = 2;
  // Falling back works on the smallest part. The first card loses only its level, which becomes 0,
  // and keeps its name and Bought flag. The 7 is no card and is dropped, so Chainmail moves up to
  // second place.
  expected.BonusCardInGamesDatas = {BonusCardInGameData("Granary", true, 0, 0),
                                    BonusCardInGameData("Chainmail", false, 4, 0)};
  EXPECT_EQ(salvaged->data, expected);
  // Paths use the index in the text, not in the result. Absent members such as crystalsCount take
  // their defaults without being listed.
  EXPECT_THAT(salvaged->fellBack,
              ElementsAre(R"(/keysCount: expected an int, found "5")",
                          "/mainSound: expected true or false, found 1",
                          R"(/BonusCardInGamesDatas/0/Level: expected an int, found "2")",
                          "/BonusCardInGamesDatas/1: expected an object, found 7"));

  // A whole record salvages to itself with nothing fallen back.
  salvaged = SaveData::Salvage(EveryMemberSet().ToJson());
  ASSERT_TRUE(salvaged.has_value());
  EXPECT_EQ(salvaged->data, EveryMemberSet());
  EXPECT_TRUE(salvaged->fellBack.empty());

  // Salvage needs a complete JSON object to begin with: the cut-off text yields nothing, and null
  // is valid JSON but no object.
  for (const char* text : {"", "[1, 2]", R"({"coinsCount": 5, "crystalsCou)", "null"}) {
    EXPECT_FALSE(SaveData::Salvage(text).has_value()) << text;
  }
}

TEST(SaveData, ATextAboveTheSizeBoundIsRefusedBeforeParsing) {
  // The padding alone fills the bound and the rest goes over it. The text is otherwise a valid
  // record with one unknown member, so only its size can be the reason for the refusal.
  const std::string huge =
      R"({"coinsCount": 5, "pad": ")" + std::string(SaveData::kMaxFileBytes, ' ') + R"("})";
  engine::Result<SaveData> read = SaveData::FromJson(huge);
  ASSERT_FALSE(read.Ok());
  // The message gives the actual size first, then the bound of 4194304 bytes, which is 4 * 1024 *
  // 1024.
  EXPECT_EQ(read.Error(),
            std::to_string(huge.size()) + " bytes, above the 4194304 a save may hold");
  EXPECT_FALSE(SaveData::Salvage(huge)) << "nothing is salvaged from it either";
}

}  // namespace
}  // namespace game
