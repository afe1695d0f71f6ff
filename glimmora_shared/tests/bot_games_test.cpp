// Whole games between bots, from deal to finish, with the invariants checked after every turn:
// tokens conserved, every card in exactly one place, seats and player states in step, and the
// state surviving a JSON round trip.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora {
namespace {

using test::card;

void expectInvariants(const GameState& state, const CardPiles& piles, const GemCounts& bank) {
  for (Gem gem : kAllGems) {
    int total = state.availableGems()[gem];
    for (const PlayerState& player : state.playerStates()) {
      total += player.gems()[gem];
      EXPECT_GE(player.gems()[gem], 0) << gem;
    }
    EXPECT_EQ(total, bank[gem]) << gem;
  }

  // Each of the 90 cards must be counted exactly once across rows, piles, hands and purchases.
  static const std::vector<GlimmoraCard> deck = StandardDeckData::allCards();
  std::vector<std::string> seen;
  auto collect = [&](const auto& cards) {
    for (const GlimmoraCard& c : cards) {
      seen.push_back(c.id());
    }
  };
  for (int tier = 1; tier <= 3; ++tier) {
    collect(state.tierCards(tier));
    collect(piles.pile(tier));
    EXPECT_EQ(state.deckCount(tier), static_cast<int>(piles.pile(tier).size())) << tier;
  }
  for (const PlayerState& player : state.playerStates()) {
    collect(player.reservedCards());
    collect(player.purchasedCards());
    EXPECT_LE(player.reservedCards().size(), 3u);
  }
  static const std::vector<std::string> deckIds = [] {
    std::vector<std::string> ids;
    for (const GlimmoraCard& c : deck) {
      ids.push_back(c.id());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }();
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, deckIds);

  ASSERT_EQ(state.playerStates().size(), state.players().size());
  for (std::size_t i = 0; i < state.players().size(); ++i) {
    EXPECT_EQ(state.playerStates()[i].playerId(), state.players()[i].uuid());
  }
  EXPECT_EQ(GameState::fromJson(Json::parse(state.toJson().dump())), state);
}

void playChecked(std::vector<BotDifficulty> seats, std::uint64_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  BotGame game(std::move(seats), seed);
  const GemCounts bank = game.initialState().availableGems();
  BotGameResult result = game.play(400, [&](const BotTurn& turn) {
    ASSERT_EQ(turn.error, "") << turn.action;
    expectInvariants(turn.state, turn.piles, bank);
  });
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.finalState.status(), GameStatus::finished);
  EXPECT_EQ(result.finalState.turnIndex(), 0);
  EXPECT_EQ(result.turns % static_cast<int>(result.finalState.players().size()), 0)
      << "every seat has had the same number of turns";
  int best = 0;
  for (const PlayerState& player : result.finalState.playerStates()) {
    best = std::max(best, player.score());
  }
  EXPECT_GE(best, 15);
}

TEST(BotGamesTest, EasyAndStandardGamesRunFromDealToFinish) {
  using enum BotDifficulty;
  playChecked({standard, easy}, 1);
  playChecked({easy, standard, easy}, 2);
  playChecked({standard, standard, easy, standard}, 3);
}

TEST(BotGamesTest, AHardBotGameRunsFromDealToFinish) {
  playChecked({BotDifficulty::hard, BotDifficulty::standard}, 4);
}

// Random legal moves reach the positions nobody would choose; the invariants must hold there too.
// A two-seat game can lock up (full hands, a bank too thin for any take), so an unfinished game
// only has to have kept the invariants.
TEST(BotGamesTest, RandomMoveGamesKeepTheInvariants) {
  for (std::uint64_t seed = 100; seed < 108; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<BotDifficulty> seats(2 + seed % 3, BotDifficulty::easy);
    BotGame game(seats, seed);
    const GemCounts bank = game.initialState().availableGems();
    game.play(400, [&](const BotTurn& turn) {
      ASSERT_EQ(turn.error, "") << turn.action;
      expectInvariants(turn.state, turn.piles, bank);
    });
  }
}

TEST(BotGamesTest, TheSameSeedPlaysTheSameGame) {
  std::vector<BotDifficulty> seats = {BotDifficulty::easy, BotDifficulty::easy};
  GameState first = BotGame(seats, 9).play(30).finalState;
  GameState again = BotGame(seats, 9).play(30).finalState;
  GameState other = BotGame(seats, 10).play(30).finalState;
  // The game id comes from the clock.
  EXPECT_EQ(first, again.copyWith({.id = first.id()}));
  EXPECT_NE(first, other.copyWith({.id = first.id()}));
}

TEST(BotGamesTest, WinnersHaveMostPointsThenFewestCards) {
  auto finished = [](std::vector<std::pair<int, int>> scoresAndCards) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < scoresAndCards.size(); ++i) {
      ids.push_back("p" + std::to_string(i));
    }
    GameState state = test::position(ids);
    for (std::size_t i = 0; i < scoresAndCards.size(); ++i) {
      std::vector<GlimmoraCard> bought(static_cast<std::size_t>(scoresAndCards[i].second),
                                       card("c", 1, {}));
      state = test::withPlayer(
          state, i,
          state.playerStates()[i].copyWith({.purchasedCards = SharedList<GlimmoraCard>(bought),
                                            .score = scoresAndCards[i].first}));
    }
    return winningSeats(state);
  };
  using Seats = std::vector<std::size_t>;
  EXPECT_EQ(finished({{15, 9}, {16, 12}}), Seats{1});
  EXPECT_EQ(finished({{16, 12}, {16, 9}, {3, 1}}), Seats{1});
  EXPECT_EQ(finished({{16, 9}, {12, 3}, {16, 9}, {16, 10}}), (Seats{0, 2}));
}

}  // namespace
}  // namespace glimmora
