// New-game setup for one to nine seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <thread>

#include "fixtures.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

// Names the seats p0, p1 and so on, and passes true as the second argument for every seat but the
// first: seats(3) gives p0 with false, then p1 and p2 with true.
std::vector<PlayerIdentity> seats(int n) {
  std::vector<PlayerIdentity> players;
  for (int i = 0; i < n; ++i)
    players.push_back(test::seat("p" + std::to_string(i), i > 0));
  return players;
}

// A set drops both order and repeats, so a caller that must notice a doubled card has to compare
// sizes as well.
std::set<std::string> ids(const std::vector<GlimmoraCard>& cards) {
  std::set<std::string> result;
  for (const auto& card : cards)
    result.insert(card.id());
  return result;
}

TEST(GameSetupTest, BankNoblesAndPlayersByPlayerCount) {
  struct Case {
    int players;
    int perColour;
    std::size_t nobles;
  };
  // Each row expects one noble more than there are players, so nine seats need ten different
  // nobles. The colour stacks are 4 for two players, 5 for three and 7 for the other counts here,
  // a single player included.
  const Case cases[] = {{1, 7, 2}, {2, 4, 3}, {3, 5, 4}, {4, 7, 5}, {5, 7, 6}, {9, 7, 10}};
  for (const Case& c : cases) {
    GameState state = GameSetupHelper::setupGame(seats(c.players)).state;
    EXPECT_EQ(state.availableGems(), (GemCounts{{Gem::white, c.perColour},
                                                {Gem::blue, c.perColour},
                                                {Gem::green, c.perColour},
                                                {Gem::red, c.perColour},
                                                {Gem::black, c.perColour},
                                                {Gem::gold, 5}}))
        << c.players;
    // Comparing GemCounts ignores key order, so the first written key needs a check of its own.
    EXPECT_EQ(state.availableGems().toJson().begin().key(), "white");
    EXPECT_EQ(state.nobles().size(), c.nobles);
    // A noble dealt twice would pass the size check above, but it would leave this set one short.
    std::set<std::string> nobleIds;
    for (const auto& noble : state.nobles())
      nobleIds.insert(noble.id());
    EXPECT_EQ(nobleIds.size(), c.nobles);
    // An ASSERT, because the loop below indexes the player states by seat and must not run past a
    // shorter list.
    ASSERT_EQ(state.playerStates().size(), static_cast<std::size_t>(c.players));
    for (int i = 0; i < c.players; ++i) {
      EXPECT_EQ(state.playerStates()[i], PlayerState::fresh(state.players()[i].uuid()));
      EXPECT_TRUE(state.playerStates()[i].gems().empty());
    }
    EXPECT_EQ(state.turnIndex(), 0);
    EXPECT_EQ(state.status(), GameStatus::playing);
    EXPECT_EQ(state.draftAction(), nullptr);
    EXPECT_FALSE(state.isDraftValid());
  }
}

TEST(GameSetupTest, RowsAndDecksPartitionEachTier) {
  auto result = GameSetupHelper::setupGame(seats(2));
  const GameState& s = result.state;
  // The members are references, so result has to stay alive for as long as tiers is read.
  struct Tier {
    const SharedList<GlimmoraCard>& row;
    const std::vector<GlimmoraCard>& deck;
    int count;
    const std::vector<GlimmoraCard>& all;
  };
  const Tier tiers[] = {
      {s.tier1Cards(), result.deck1, s.tier1DeckCount(), StandardDeckData::tier1()},
      {s.tier2Cards(), result.deck2, s.tier2DeckCount(), StandardDeckData::tier2()},
      {s.tier3Cards(), result.deck3, s.tier3DeckCount(), StandardDeckData::tier3()}};
  // What is left after four cards are laid out: full tiers of 40, 30 and 20 give 36, 26 and 16.
  const std::size_t deckSizes[] = {36, 26, 16};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tiers[i].row.size(), 4u);
    EXPECT_EQ(tiers[i].deck.size(), deckSizes[i]);
    EXPECT_EQ(static_cast<std::size_t>(tiers[i].count), deckSizes[i]);
    std::vector<GlimmoraCard> together(tiers[i].row.begin(), tiers[i].row.end());
    together.insert(together.end(), tiers[i].deck.begin(), tiers[i].deck.end());
    // A card left in the deck after being laid out would not show in the id sets, but it would
    // make this total too large.
    EXPECT_EQ(together.size(), tiers[i].all.size());
    EXPECT_EQ(ids(together), ids(tiers[i].all));
  }
}

TEST(GameSetupTest, SameSeedSameDealAndFreshDealsDiffer) {
  // Two generators with one seed, since a single generator would have moved on after the first
  // deal.
  std::mt19937_64 a(7), b(7);
  auto first = GameSetupHelper::setupGame(seats(3), a);
  auto second = GameSetupHelper::setupGame(seats(3), b);
  EXPECT_EQ(first.deck1, second.deck1);
  EXPECT_EQ(first.state.tier3Cards(), second.state.tier3Cards());
  EXPECT_EQ(first.state.nobles(), second.state.nobles());

  auto x = GameSetupHelper::setupGame(seats(2));
  // Keeps the two deals apart in time, so that even an id taken from a millisecond clock would
  // differ.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  auto y = GameSetupHelper::setupGame(seats(2));
  EXPECT_NE(x.state.id(), y.state.id());
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the id
  // has this prefix.
  EXPECT_EQ(x.state.id().rfind("game_", 0), 0u);
  EXPECT_NE(x.deck1, y.deck1);  // 36! orders: equal only by astronomical chance
}

TEST(GameSetupTest, NoSeatsStillDealsAConsistentBoard) {
  // With no seats the players-plus-one rule still gives one noble, and asking for the current
  // player yields null although turnIndex has no seat to point at.
  GameState state = GameSetupHelper::setupGame({}).state;
  EXPECT_TRUE(state.playerStates().empty());
  EXPECT_EQ(state.nobles().size(), 1u);
  EXPECT_EQ(state.currentPlayer(), nullptr);
}

}  // namespace
}  // namespace glimmora
