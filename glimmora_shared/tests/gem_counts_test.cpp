/*
 * Checks a gem-to-count map that remembers the order in which gems were first stored. That order
 * shows in the JSON and text forms, while equality and hash ignore it. A stored zero reads the
 * same as an absent gem but remains a distinct entry, so it affects equality and the JSON.
 */
#include "glimmora_shared/models/gem_counts.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace glimmora {
namespace {

TEST(GemCountsTest, AbsentReadsAsZeroButDiffersFromStoredZero) {
  GemCounts absent{{Gem::white, 1}};
  GemCounts zero{{Gem::white, 1}, {Gem::red, 0}};
  EXPECT_EQ(absent[Gem::red], 0);
  EXPECT_EQ(zero[Gem::red], 0);
  EXPECT_FALSE(absent.contains(Gem::red));
  EXPECT_TRUE(zero.contains(Gem::red));
  EXPECT_NE(absent, zero);
  EXPECT_NE(absent.toJson().dump(), zero.toJson().dump());
}

TEST(GemCountsTest, KeyOrderIsKeptButIgnoredByEqualityAndHash) {
  GemCounts redFirst{{Gem::red, 2}, {Gem::white, 1}};
  GemCounts whiteFirst{{Gem::white, 1}, {Gem::red, 2}};
  EXPECT_EQ(redFirst, whiteFirst);
  EXPECT_EQ(redFirst.hash(), whiteFirst.hash());
  EXPECT_EQ(redFirst.toJson().dump(), R"({"red":2,"white":1})");
  EXPECT_EQ(whiteFirst.toString(), "{Gem.white: 1, Gem.red: 2}");
  EXPECT_EQ(GemCounts{}.toString(), "{}");
}

TEST(GemCountsTest, SetKeepsFirstPositionAndAddAppendsNewGems) {
  GemCounts counts{{Gem::blue, 1}};
  counts.add(Gem::gold, 2);
  // Blue keeps its place ahead of gold although it is written last, and its zero stays as an
  // entry; the total is 0 + 2 = 2.
  counts.set(Gem::blue, 0);
  EXPECT_EQ(counts.toJson().dump(), R"({"blue":0,"gold":2})");
  EXPECT_EQ(counts.total(), 2);
}

TEST(GemCountsTest, ReadingIsStrict) {
  EXPECT_EQ(GemCounts::fromJson(Json::parse(R"({"black":3,"gold":1})")),
            (GemCounts{{Gem::black, 3}, {Gem::gold, 1}}));
  EXPECT_THROW(GemCounts::fromJson(Json::parse(R"({"purple":1})")), std::invalid_argument);
  // Even 1.0 is refused: a count has to be written as an integer.
  for (const char* bad : {R"({"red":1.0})", R"({"red":"1"})", R"({"red":null})", "[]", "3"}) {
    EXPECT_THROW(GemCounts::fromJson(Json::parse(bad)), JsonTypeError) << bad;
  }
}

TEST(GemCountsTest, UnknownGemNameErrorNamesValueAndAcceptedNames) {
  try {
    gemFromName("purple");
    // Without this the test would pass if nothing were thrown.
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "\"purple\" is not a gem name; accepted: white, blue, green, red, black, gold");
  }
}

}  // namespace
}  // namespace glimmora
