#include "engine/platform/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Excerpt, KeepsShortTextAndCutsLongTextAtTheLimitWithItsSize) {
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"", ""},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(80, 'a') + "... (81 bytes)"},
      // "é" is two bytes; one that the limit would split is left out whole.
      {std::string(79, 'a') + "\xC3\xA9" + "bc", std::string(79, 'a') + "... (83 bytes)"},
      {std::string(78, 'a') + "\xC3\xA9" + "bc", std::string(78, 'a') + "\xC3\xA9... (82 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.text;
}

}  // namespace
}  // namespace engine
