#include "game/core/saved_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/culture.h"

namespace game {
namespace {

using std::chrono::hours;

class SavedTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Set(kNow.ToUtcTimePoint());
    engine::Clock::Freeze();
  }
  void TearDown() override {
    engine::Clock::Reset();
    engine::Culture::ResetCurrent();
  }

  // A day past the 12th, so no culture can read it with day and month swapped.
  static constexpr engine::DateTime kNow{2026, 12, 23, 15, 4, 5};
  static constexpr engine::DateTime kStamp{2026, 12, 23, 10, 4, 5};
};

TEST_F(SavedTimeTest, StampsAreIsoUtcWhateverTheCulture) {
  for (const engine::Culture& culture : engine::Culture::All()) {
    ASSERT_TRUE(engine::Culture::SetCurrent(culture.Name()).Ok());
    EXPECT_EQ(SavedTime::StampNow(), "2026-12-23T15:04:05Z") << culture.Name();
  }
}

TEST_F(SavedTimeTest, ReadsStampsWrittenUnderAnyCultureUnderAnyOther) {
  for (const engine::Culture& writer : engine::Culture::All()) {
    ASSERT_TRUE(engine::Culture::SetCurrent(writer.Name()).Ok());
    const std::string iso = SavedTime::Stamp(kStamp);
    // Saves from before the ISO form hold the writer's general date-and-time form.
    const std::string legacy = writer.FormatDateTime(kStamp);
    for (const engine::Culture& reader : engine::Culture::All()) {
      SCOPED_TRACE("written under '" + std::string(writer.Name()) + "', read under '" +
                   std::string(reader.Name()) + "'");
      ASSERT_TRUE(engine::Culture::SetCurrent(reader.Name()).Ok());
      EXPECT_EQ(SavedTime::Read(iso), kStamp);
      EXPECT_EQ(SavedTime::Read(legacy), kStamp) << legacy;
      EXPECT_DOUBLE_EQ(SavedTime::HoursSince(legacy), 5.0);
    }
  }
}

TEST_F(SavedTimeTest, ElapsedTimeIsNeverNegativeAndUnreadableTextCountsAsNone) {
  const struct {
    std::string text;
    double seconds;
  } cases[] = {
      {"2026-12-23T15:03:05Z", 60},
      {"2026-12-23T15:04:05Z", 0},
      {"2027-01-01T00:00:00Z", 0},  // the device clock ran ahead when this was written
      {"", 0},
      {"soon", 0},
      {"2026-13-23T10:00:00Z", 0},
      {"1600-01-01T00:00:00Z", 0},  // before anything the clock holds
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(SavedTime::SecondsSince(c.text), c.seconds) << '"' << c.text << '"';
  }
  EXPECT_FALSE(SavedTime::Read("soon"));
  EXPECT_FALSE(SavedTime::Read(""));
}

}  // namespace
}  // namespace game
