// The standard deck's data against the published tables' totals.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora {
namespace {

// Holds the standard deck's tables to fixed totals, so a mistyped row fails a test. The tier test
// walks each tier list and tallies colours and points, the order test checks how costs are laid
// out, and the remaining tests cover the joined list and the nobles. The tests share no state, and
// the exact JSON texts compared here fix key order as well as values.
TEST(StandardDeckTest, TiersHoldTheirCardsPerColourAndPoints) {
  struct Expect {
    const std::vector<GlimmoraCard>* cards;
    int tier;
    int perColour;
    std::map<int, int> cardsByPoints;
  };
  const Expect tiers[] = {
      {&StandardDeckData::tier1(), 1, 8, {{0, 35}, {1, 5}}},
      {&StandardDeckData::tier2(), 2, 6, {{1, 10}, {2, 15}, {3, 5}}},
      {&StandardDeckData::tier3(), 3, 4, {{3, 5}, {4, 10}, {5, 5}}},
  };
  const std::map<Gem, char> letters = {
      {Gem::black, 'k'}, {Gem::blue, 'u'}, {Gem::white, 'w'}, {Gem::green, 'g'}, {Gem::red, 'r'}};
  for (const Expect& t : tiers) {
    std::map<Gem, int> byColour;
    std::map<int, int> byPoints;
    for (const GlimmoraCard& card : *t.cards) {
      EXPECT_EQ(card.tier(), t.tier) << card.id();
      ++byColour[card.bonusGem()];
      ++byPoints[card.points()];
      // The id names the tier, the bonus colour and the card's place within that colour.
      EXPECT_EQ(card.id().substr(0, 4),
                "t" + std::to_string(t.tier) + "_" + letters.at(card.bonusGem()));
      // The colour's tally was raised just above, so places count from 1 and the cards of a colour
      // must be listed in id order. Reading one final digit is enough because no colour has more
      // than 8 cards in a tier.
      EXPECT_EQ(card.id().back() - '0', byColour[card.bonusGem()]) << card.id();
      EXPECT_FALSE(card.cost().contains(Gem::gold));
      for (auto entry : card.cost())
        EXPECT_GT(entry.count, 0) << card.id();
    }
    for (auto [gem, count] : byColour)
      EXPECT_EQ(count, t.perColour);
    // A colour with no cards has no entry in the map, so the loop above would pass it by; the size
    // catches it.
    EXPECT_EQ(byColour.size(), 5u);
    EXPECT_EQ(byPoints, t.cardsByPoints);
  }
}

TEST(StandardDeckTest, CostEntriesFollowTheTableColumnOrder) {
  const std::vector<Gem> columnOrder = {Gem::black, Gem::blue, Gem::green, Gem::red, Gem::white};
  for (const GlimmoraCard& card : StandardDeckData::allCards()) {
    std::size_t last = 0;
    for (auto entry : card.cost()) {
      auto pos = static_cast<std::size_t>(
          std::find(columnOrder.begin(), columnOrder.end(), entry.gem) - columnOrder.begin());
      // Positions may not fall within one card: black, red, white gives 0, 3, 4.
      EXPECT_GE(pos, last) << card.id();
      last = pos;
    }
  }
  // Spot checks of single rows across the tiers.
  EXPECT_EQ(
      StandardDeckData::tier1()[3].toJson().dump(),
      R"({"id":"t1_k_4","tier":1,"points":0,"bonusGem":"black","cost":{"black":1,"green":1,"red":3}})");
  // Six black cards fill indexes 0 to 5, so index 9 is the fourth blue one.
  EXPECT_EQ(
      StandardDeckData::tier2()[9].toJson().dump(),
      R"({"id":"t2_u_4","tier":2,"points":2,"bonusGem":"blue","cost":{"black":4,"red":1,"white":2}})");
  EXPECT_EQ(StandardDeckData::tier3().back().toJson().dump(),
            R"({"id":"t3_r_4","tier":3,"points":5,"bonusGem":"red","cost":{"green":7,"red":3}})");
}

// Each call returns its own list by value, so a caller that shuffles or deals from it changes no
// other caller's.
TEST(StandardDeckTest, AllCardsIsTheSameListOfNinetyDistinctCardsEachTime) {
  auto first = StandardDeckData::allCards();
  auto second = StandardDeckData::allCards();
  EXPECT_EQ(first.size(), 90u);
  EXPECT_EQ(first, second);
  std::set<std::string> ids;
  for (const auto& card : first)
    ids.insert(card.id());
  EXPECT_EQ(ids.size(), 90u);
}

TEST(StandardDeckTest, Nobles) {
  const auto& nobles = StandardDeckData::nobles();
  // Stops the test on a wrong count, since nobles[9] is read below.
  ASSERT_EQ(nobles.size(), 10u);
  for (std::size_t i = 0; i < nobles.size(); ++i) {
    EXPECT_EQ(nobles[i].id(), "n_" + std::to_string(i));
    EXPECT_EQ(nobles[i].points(), 3);
    int total = nobles[i].requirements().total();
    EXPECT_TRUE(total == 8 || total == 9) << nobles[i].id();
  }
  EXPECT_EQ(nobles[9].requirements().toJson().dump(), R"({"black":3,"red":3,"green":3})");
}

}  // namespace
}  // namespace glimmora
