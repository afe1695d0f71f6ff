// The shared reader of whole numbers on command lines.
#include "glimmora_shared/util/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace glimmora {
namespace {

// Feeds the parser accepted and rejected texts, first under explicit bounds and then under the
// limits of the number type alone.
TEST(WholeNumberTest, ReadsOnlyWholeTextsWithinTheBounds) {
  struct Case {
    std::string_view text;
    std::optional<int> expected;
  };
  // The bounds 0 and 100 are inclusive, "010" is decimal ten and not octal eight, and the twenty
  // nines overflow int before the bounds are compared.
  const Case cases[] = {
      {"7", 7},
      {"0", 0},
      {"010", 10},
      {"100", 100},
      {"101", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"+7", std::nullopt},
      {"7x", std::nullopt},
      {"1e2", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\xE2\x82\xAC", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseWholeNumber<int>(c.text, 0, 100), c.expected) << '"' << c.text << '"';
  }
}

TEST(WholeNumberTest, TheTypeBoundsTheNumberWithoutBoundsGiven) {
  EXPECT_EQ(parseWholeNumber<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  // One more than the largest 64-bit value is refused, not wrapped to 0.
  EXPECT_EQ(parseWholeNumber<std::uint64_t>("18446744073709551616"), std::nullopt);
  EXPECT_EQ(parseWholeNumber<std::uint64_t>("-1"), std::nullopt);
  EXPECT_EQ(parseWholeNumber<long>("-5"), -5L);
}

}  // namespace
}  // namespace glimmora
