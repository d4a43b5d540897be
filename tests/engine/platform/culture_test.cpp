/*
 * Pins down the text that cultures produce and accept for dates, fixed-point numbers and floats,
 * and how the current culture is chosen. The table tests look a culture up through Named and
 * compare one call with the expected text or value, while two round-trip tests walk Culture::All()
 * and feed each formatted text back to the parser. The current culture is shared by the whole
 * process, so the fixture resets it after each test, and the locale test resets it again for each
 * row once the environment is in place.
 */
#include "engine/platform/culture.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/platform/date_time_printer.h"
#include "engine/platform/scoped_env.h"

namespace engine {
namespace {

using platform_test::ScopedEnv;

// Throws instead of handing back null, so a mistyped name in a table fails its test with that name
// as the message. It returns the reference that Find points to, not a copy, because some tests
// compare the addresses of cultures.
const Culture& Named(std::string_view name) {
  const Culture* culture = Culture::Find(name);
  if (culture == nullptr) throw std::invalid_argument(std::string(name));
  return *culture;
}

class CultureTest : public ::testing::Test {
 protected:
  // Runs even when a test stops at a failed ASSERT, and after the locals of the test body are
  // gone. Any ScopedEnv has therefore restored its variable before this reset.
  void TearDown() override { Culture::ResetCurrent(); }
};

TEST_F(CultureTest, FormatsTheGeneralDateAndTimePattern) {
  const DateTime afternoon{2026, 12, 23, 14, 5, 9};
  const DateTime morning{2026, 1, 5, 3, 4, 5};
  // en-US uses a 12-hour clock in which hour 0 prints as 12 AM and hour 12 as 12 PM. Padding
  // differs by culture: ru-RU pads day and month but not the hour, so 3 o'clock on 5 January gives
  // "05.01.2026 3:04:05". The empty name is the invariant culture, with the month first, a 24-hour
  // clock and a year filled to four digits, so 987 becomes "0987".
  const struct {
    const char* culture;
    DateTime value;
    const char* expected;
  } cases[] = {
      {"en-US", afternoon, "12/23/2026 2:05:09 PM"},
      {"en-US", morning, "1/5/2026 3:04:05 AM"},
      {"en-US", {2026, 1, 5, 0, 30, 0}, "1/5/2026 12:30:00 AM"},
      {"en-US", {2026, 1, 5, 12, 0, 0}, "1/5/2026 12:00:00 PM"},
      {"en-GB", afternoon, "23/12/2026 14:05:09"},
      {"en-GB", morning, "05/01/2026 03:04:05"},
      {"de-DE", afternoon, "23.12.2026 14:05:09"},
      {"de-DE", morning, "05.01.2026 03:04:05"},
      {"fr-FR", afternoon, "23/12/2026 14:05:09"},
      {"ru-RU", afternoon, "23.12.2026 14:05:09"},
      {"ru-RU", morning, "05.01.2026 3:04:05"},
      {"", afternoon, "12/23/2026 14:05:09"},
      {"", {987, 1, 5, 3, 4, 5}, "01/05/0987 03:04:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.culture);
    EXPECT_EQ(Named(c.culture).FormatDateTime(c.value), c.expected);
  }
}

TEST_F(CultureTest, EveryCultureParsesWhatItFormats) {
  // Midnight, noon, 11:59 and 13:00 surround the points where a 12-hour clock changes its
  // designator. The others are a leap day and both ends of the supported years.
  const DateTime samples[] = {
      {2026, 12, 23, 14, 5, 9},  {2026, 1, 5, 0, 0, 0},  {2026, 6, 30, 12, 0, 0},
      {2024, 2, 29, 23, 59, 59}, {1, 1, 1, 0, 0, 0},     {9999, 12, 31, 23, 59, 59},
      {2026, 10, 11, 11, 59, 1}, {2026, 3, 4, 13, 0, 0},
  };
  // Without this count an empty list would let the loop below pass without checking anything.
  ASSERT_EQ(Culture::All().size(), 6u);
  for (const Culture& culture : Culture::All()) {
    for (const DateTime& sample : samples) {
      const std::string text = culture.FormatDateTime(sample);
      SCOPED_TRACE(std::string(culture.Name()) + " " + text);
      EXPECT_EQ(culture.ParseDateTime(text), sample);
    }
  }
}

TEST_F(CultureTest, ParsingToleratesWhitespaceShortFieldsAndDesignatorCase) {
  const DateTime expected{2026, 12, 23, 14, 5, 9};
  // Each row must read as the same instant. The bytes E2 80 AF are U+202F, a narrow no-break
  // space, accepted before the designator like a normal one; the escape ends there because P is
  // not a hex digit. Fields may be shorter or longer than the formatter writes them, as in
  // "14:5:9" or "02:05:09 PM".
  const struct {
    const char* culture;
    const char* text;
  } cases[] = {
      {"en-US", "  12/23/2026 2:05:09 PM \t\n"},
      {"en-US", "12/23/2026  2:05:09 pm"},
      {"en-US", "12/23/2026 2:05:09\xE2\x80\xAFPM"},
      {"en-US", "12/23/2026 02:05:09 PM"},
      {"de-DE", "23.12.2026 14:5:9"},
      {"ru-RU", "\n23.12.2026 14:05:09"},
  };
  for (const auto& c : cases) {
    // PrintToString escapes tabs and line breaks, so whitespace stays visible in a failure
    // message.
    SCOPED_TRACE(::testing::PrintToString(std::string(c.culture) + " " + c.text));
    EXPECT_EQ(Named(c.culture).ParseDateTime(c.text), expected);
  }
}

TEST_F(CultureTest, RefusesTextsThatAreNotAValidDateAndTime) {
  // Every row must give nullopt, never a corrected date. A 12-hour culture takes hours 1 to 12
  // only and needs its designator, so both "13:05:09 PM" and "0:05:09 AM" fail. The year needs
  // four digits, the seconds may not be left out, and one culture's date separator is not accepted
  // by another. 29.02.2025 fails because 2025 is not a leap year.
  const struct {
    const char* culture;
    const char* text;
  } cases[] = {
      {"en-US", ""},
      {"en-US", "garbage"},
      {"en-US", "13/23/2026 2:05:09 PM"},
      {"en-US", "2/30/2026 2:05:09 PM"},
      {"en-US", "12/23/2026 13:05:09 PM"},
      {"en-US", "12/23/2026 0:05:09 AM"},
      {"en-US", "12/23/2026 2:05:09"},
      {"en-US", "12/23/2026 2:05:09 PM later"},
      {"en-US", "12/23/26 2:05:09 PM"},
      {"en-US", "12/23/2026 2:05:60 PM"},
      {"en-US", "12/23/2026 2:05:09 XM"},
      {"en-US", "123/23/2026 2:05:09 PM"},
      {"de-DE", "23/12/2026 14:05:09"},
      {"de-DE", "32.12.2026 14:05:09"},
      {"de-DE", "23.12.2026 24:00:00"},
      {"de-DE", "23.12.2026 14:05"},
      {"de-DE", "29.02.2025 14:05:09"},
      {"", "00/23/2026 14:05:09"},
      {"", "12/23/0000 14:05:09"},
      {"ru-RU", "23.12.2026 -1:05:09"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.culture) + " " + c.text));
    EXPECT_EQ(Named(c.culture).ParseDateTime(c.text), std::nullopt);
  }
}

TEST_F(CultureTest, FormatsFixedPointRoundingHalfAwayFromZero) {
  // Rounding looks at the exact binary value, not at the short decimal in the source. 0.125 is an
  // exact half and goes up to 0.13, but 2.675 is stored slightly below the half and gives 2.67. A
  // carry may add a digit, as in 9.9951 to "10.00", and a negative value that rounds to zero loses
  // its sign. There are no group separators, and NaN and infinity keep the same spelling in de-DE
  // as in en-US.
  const struct {
    const char* culture;
    double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {"en-US", 2.5, 0, "3"},
      {"en-US", -2.5, 0, "-3"},
      {"en-US", 3.5, 0, "4"},
      {"en-US", 0.125, 2, "0.13"},
      {"en-US", 1.005, 2, "1.00"},  // 1.005 is 1.00499999999999989... as a double.
      {"en-US", 2.675, 2, "2.67"},
      {"en-US", 9.995, 2, "9.99"},
      {"en-US", 9.9951, 2, "10.00"},
      {"en-US", 999.5, 0, "1000"},
      {"en-US", 0.0, 2, "0.00"},
      {"en-US", -0.001, 2, "0.00"},
      {"en-US", 12.0, 0, "12"},
      {"en-US", 1e21, 0, "1000000000000000000000"},
      {"en-US", 5e-324, 3, "0.000"},
      {"en-US", 0.1, 20, "0.10000000000000000555"},
      {"de-DE", 1234.5678, 2, "1234,57"},
      {"fr-FR", -0.5, 0, "-1"},
      {"ru-RU", 3.14159, 3, "3,142"},
      {"en-GB", 7.25, 1, "7.3"},
      {"", 7.25, 1, "7.3"},
      {"en-US", std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
      {"de-DE", -std::numeric_limits<double>::infinity(), 2, "-Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.culture << " " << c.value << " F" << c.decimals);
    EXPECT_EQ(Named(c.culture).FormatFixed(c.value, c.decimals), c.expected);
  }
}

TEST_F(CultureTest, FormatsFloatsAsTheShortestRoundTripText) {
  // The text has just enough digits to identify the float. 123456789 is stored as 123456792, which
  // 12345679 already identifies, so a zero fills the last place. 100000000 and 0.0001 are still
  // written out, while 1e10 and 0.00001 switch to an exponent of at least two digits. Negative
  // zero prints as "0".
  const struct {
    const char* culture;
    float value;
    const char* expected;
  } cases[] = {
      {"en-US", 1.5f, "1.5"},
      {"en-US", 0.1f, "0.1"},
      {"en-US", 3.0f, "3"},
      {"en-US", -60.0f, "-60"},
      {"en-US", -0.0f, "0"},
      {"en-US", 100000000.0f, "100000000"},
      {"en-US", 123456789.0f, "123456790"},
      {"en-US", 1e10f, "1E+10"},
      {"en-US", 0.0001f, "0.0001"},
      {"en-US", 0.00001f, "1E-05"},
      {"en-US", 3.4028235e38f, "3.4028235E+38"},
      {"en-US", 16777216.0f, "16777216"},
      {"de-DE", 1.5f, "1,5"},
      {"fr-FR", -0.25f, "-0,25"},
      {"ru-RU", 1.25e-7f, "1,25E-07"},
      {"", 2.75f, "2.75"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.culture << " " << c.expected);
    EXPECT_EQ(Named(c.culture).FormatFloat(c.value), c.expected);
  }
}

TEST_F(CultureTest, ParsesFloatsWithOnlyTheCulturesSeparator) {
  // Group separators are refused, so "1.000,5" fails in de-DE although its decimal comma is right.
  // Whitespace may surround the number but not split it, and only one sign is allowed. "1e50" is
  // beyond the range of float and gives nullopt, not infinity.
  const struct {
    const char* culture;
    const char* text;
    std::optional<float> expected;
  } cases[] = {
      {"en-US", "1.5", 1.5f},
      {"en-US", "  -2 \n", -2.0f},
      {"en-US", "+3.25", 3.25f},
      {"en-US", "1E+10", 1e10f},
      {"de-DE", "1,5", 1.5f},
      {"fr-FR", "-0,25", -0.25f},
      {"en-US", "1,5", std::nullopt},
      {"de-DE", "1.5", std::nullopt},
      {"de-DE", "1.000,5", std::nullopt},
      {"en-US", "", std::nullopt},
      {"en-US", "abc", std::nullopt},
      {"en-US", "1.5x", std::nullopt},
      {"en-US", "+-1", std::nullopt},
      {"en-US", "1e50", std::nullopt},
      {"en-US", "1 5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.culture) + " " + c.text));
    EXPECT_EQ(Named(c.culture).ParseFloat(c.text), c.expected);
  }
}

TEST_F(CultureTest, FloatsRoundTripInEveryCulture) {
  // Includes the largest float and the smallest positive one, where one digit too few would change
  // the value or overflow. The comparison below is exact, without a tolerance.
  const float samples[] = {
      0.1f,     -1.5f,       3.0f,          1e10f,
      1.25e-7f, 123456.789f, 3.4028235e38f, std::numeric_limits<float>::denorm_min()};
  for (const Culture& culture : Culture::All()) {
    for (const float sample : samples) {
      const std::string text = culture.FormatFloat(sample);
      SCOPED_TRACE(std::string(culture.Name()) + " " + text);
      EXPECT_EQ(culture.ParseFloat(text), sample);
    }
  }
}

TEST_F(CultureTest, FindsCulturesByNameInAnyCase) {
  EXPECT_EQ(Named("de-de").Name(), "de-DE");
  EXPECT_EQ(Named("EN_gb").Name(), "en-GB");
  // Comparing addresses shows that both spellings lead to the one invariant object, not to an
  // equal copy.
  EXPECT_EQ(&Named("invariant"), &Culture::Invariant());
  EXPECT_EQ(&Named(""), &Culture::Invariant());
  EXPECT_EQ(Culture::Invariant().DecimalSeparator(), '.');
  // A language without a region is not a culture name here, although the locale lookup does fall
  // back from de_AT to de-DE.
  EXPECT_EQ(Culture::Find("de"), nullptr);
  EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
}

TEST_F(CultureTest, SetCurrentRefusesUnknownNamesAndKeepsTheCurrentCulture) {
  ASSERT_TRUE(Culture::SetCurrent("ru-RU"));
  EXPECT_EQ(Culture::Current().Name(), "ru-RU");
  // The refusal must name the rejected text and leave ru-RU in force, not drop back to the
  // default.
  const Result<void> refused = Culture::SetCurrent("klingon");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Error().find("klingon"), std::string::npos);
  EXPECT_EQ(Culture::Current().Name(), "ru-RU");
  ASSERT_TRUE(Culture::SetCurrent("invariant"));
  EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
}

TEST_F(CultureTest, CurrentFollowsTheProcessLocaleUntilSet) {
  // LC_ALL outranks LC_NUMERIC, which outranks LANG, and an empty variable counts as unset.
  // Whatever follows a dot or an at sign is ignored. A region without its own culture uses one of
  // the same language, so de_AT gives de-DE; C, POSIX and unsupported languages give en-US, not
  // the invariant culture.
  const struct {
    std::optional<std::string> lcAll, lcNumeric, lang;
    const char* expected;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "en-US"},
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "de-DE"},
      {std::nullopt, std::nullopt, "fr_FR@euro", "fr-FR"},
      {std::nullopt, "ru_RU.UTF-8", "en_GB.UTF-8", "ru-RU"},
      {"en_GB.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "en-GB"},
      {"", "", "de_DE.UTF-8", "de-DE"},
      {std::nullopt, std::nullopt, "de_AT.UTF-8", "de-DE"},
      {std::nullopt, std::nullopt, "C", "en-US"},
      {std::nullopt, std::nullopt, "C.UTF-8", "en-US"},
      {std::nullopt, std::nullopt, "POSIX", "en-US"},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", "en-US"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // All three variables must be in place before the reset, or the culture could come from the
    // previous row. The guards restore them at the end of each pass.
    ScopedEnv lcAll("LC_ALL", c.lcAll);
    ScopedEnv lcNumeric("LC_NUMERIC", c.lcNumeric);
    ScopedEnv lang("LANG", c.lang);
    Culture::ResetCurrent();
    EXPECT_EQ(Culture::Current().Name(), c.expected);
  }

  // A culture set explicitly wins even over LC_ALL, the strongest of the variables.
  ScopedEnv lcAll("LC_ALL", "de_DE.UTF-8");
  Culture::ResetCurrent();
  ASSERT_TRUE(Culture::SetCurrent("fr-FR"));
  EXPECT_EQ(Culture::Current().Name(), "fr-FR");
}

}  // namespace
}  // namespace engine
