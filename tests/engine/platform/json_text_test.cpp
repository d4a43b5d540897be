/*
 * Checks the JSON text helpers: the nesting limit found by scanning raw text, the removal of a
 * leading byte order mark, and the copy into ordered_json.
 */
#include "engine/platform/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonText, CountsOnlyBracketsOutsideStrings) {
  const struct {
    std::string text;
    bool tooDeep;
  } cases[] = {
      {"[[[]]]", false},
      {"[[[[]]]]", true},
      {R"({"a": {"b": [1]}})", false},
      {R"({"a": {"b": [{}]}})", true},
      {R"(["[[[[", "{{{{"])", false},
      {R"(["\"[[[[", "\\", [[]]])", false},
      {R"(["\\"[[[[]]]]])", true},  // the escaped backslash closes the string before the brackets
      {"]]]][[[", false},           // unbalanced closers are the parser's to report
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonText::NestingFault(c.text, 3).has_value(), c.tooDeep) << c.text;
  }
  // Bytes count from 0, so byte 3 is the fourth bracket, the first one past the limit.
  EXPECT_EQ(JsonText::NestingFault("[[[[]]]]", 3), "nested deeper than 3 levels at byte 3");
}

TEST(JsonText, DropsOnlyALeadingByteOrderMark) {
  EXPECT_EQ(JsonText::WithoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
  EXPECT_EQ(JsonText::WithoutByteOrderMark("{}"), "{}");
  EXPECT_EQ(JsonText::WithoutByteOrderMark(" \xEF\xBB\xBF{}"), " \xEF\xBB\xBF{}");
}

}  // namespace
TEST(JsonText, OrderedKeepsEveryValueAndTheSourcesOrder) {
  // The number in "z" is the largest unsigned 64-bit value, which a signed integer or a double
  // could not hold exactly. Plain json sorts its keys, so the order to keep is "a" before "b".
  const nlohmann::json source = nlohmann::json::parse(
      R"({"b": [1, -2, 3.5, "x", null, true], "a": {"z": 18446744073709551615, "y": {}}})");
  const nlohmann::ordered_json ordered = JsonText::Ordered(source);
  EXPECT_EQ(ordered.dump(), source.dump());
  EXPECT_EQ(ordered, nlohmann::ordered_json::parse(source.dump()));
}

}  // namespace engine
