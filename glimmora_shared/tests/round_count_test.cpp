// Rounds: counted over the states a page sees, estimated from one state when joining, and checked
// against the turns of whole bot games.
#include "glimmora_shared/logic/history/round_count.h"

#include <gtest/gtest.h>

#include <climits>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/bot_game.h"

namespace glimmora {
namespace {

using test::card;

GameState withHoldings(GameState state, std::size_t seat, PlayerState::Changes changes) {
  return test::withPlayer(state, seat, state.playerStates()[seat].copyWith(std::move(changes)));
}

TEST(RoundCountTest, JoiningCountsTheTurnsTheHoldingsProve) {
  const GameState dealt = test::position({"a", "b", "c"});
  const GemCounts three{{Gem::red, 1}, {Gem::blue, 1}, {Gem::green, 1}};
  // Two purchases: 4 red, then 3 red and 1 blue with the first card's red bonus: 4 + 3 tokens.
  const SharedList<GlimmoraCard> bought{card("t1_x", 1, {{Gem::red, 4}}, Gem::red),
                                        card("t1_y", 1, {{Gem::red, 4}, {Gem::blue, 1}})};
  struct Case {
    const char* name;
    GameState state;
    int round;
  };
  const std::vector<Case> cases = {
      {"a fresh deal", dealt, 1},
      {"the first seat has taken",
       withHoldings(dealt, 0, {.gems = three}).copyWith({.turnIndex = 1}), 1},
      {"every seat has taken once",
       withHoldings(withHoldings(withHoldings(dealt, 0, {.gems = three}), 1, {.gems = three}), 2,
                    {.gems = three}),
       2},
      {"two purchases need three takes, a reserve and the purchases",
       withHoldings(dealt, 1,
                    {.gems = GemCounts{{Gem::white, 2}, {Gem::gold, 1}},
                     .reservedCards = SharedList<GlimmoraCard>{card("t2_z", 2, {})},
                     .purchasedCards = bought})
           .copyWith({.turnIndex = 2}),
       // taken: 2 held + 8 paid = 10, four takes; one reserve; two purchases: 7 turns.
       7},
      {"golds held prove reserves, though no card is in hand",
       withHoldings(dealt, 1, {.gems = GemCounts{{Gem::gold, 2}}, .purchasedCards = bought})
           .copyWith({.turnIndex = 1}),
       // two reserves (one per gold held), 8 paid taken in three takes, two purchases: 7 turns,
       // and seat 1 is still to move in round 8.
       8},
      {"a finished game is in the round that ended it",
       withHoldings(dealt, 2, {.gems = three, .purchasedCards = bought})
           .copyWith({.status = GameStatus::finished}),
       6},
      {"counts past any game's and a turn pointing nowhere",
       withHoldings(dealt, 0,
                    {.gems = GemCounts{{Gem::red, INT_MAX}, {Gem::blue, INT_MIN}},
                     .purchasedCards = SharedList<GlimmoraCard>{card(
                         "t1_w", 1, {{Gem::red, INT_MAX}, {Gem::white, INT_MIN}})}})
           .copyWith({.turnIndex = -4}),
       // (2^20 held + 2^20 paid) / 3, rounded up, + 1 purchase, + 1 as seat 0 has not moved
       699053},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundAtJoin(c.state), c.round) << c.name;
  }
}

TEST(RoundCountTest, ARoundEndsWhenTheTurnComesBackToTheFirstSeat) {
  const GameState start = test::position({"a", "b"});
  const GameState second = start.copyWith({.turnIndex = 1});
  std::vector<GameState> seen = {start, second, start, second.copyWith({.isDraftValid = true})};
  EXPECT_EQ(roundOf(std::span(seen).first(2)), 1);
  EXPECT_EQ(roundOf(std::span(seen).first(3)), 2);
  EXPECT_EQ(roundOf(seen), 2);
  // The last seat's turn that ends the game does not open another round.
  seen.push_back(start.copyWith({.status = GameStatus::finished}));
  EXPECT_EQ(roundOf(seen), 2);
  // A whole round missed: the turn is back at the same seat, the table changed.
  const GameState taken = withHoldings(start, 0, {.gems = GemCounts{{Gem::red, 1}}});
  EXPECT_EQ(nextRound(5, start, taken), 6);
  EXPECT_EQ(nextRound(5, start, start.copyWith({.isDraftValid = true})), 5);
  // Another game is counted afresh.
  seen.push_back(test::position({"a", "b"}).copyWith({.id = "game_2"}));
  EXPECT_EQ(roundOf(seen), 1);
  EXPECT_EQ(roundOf({}), 1);
}

// Round n is the one in which every seat plays its n-th turn: after t turns of n seats the game
// is in round t / n + 1, and a finished game in the last round played.
int trueRound(int turns, const GameState& state) {
  int seats = static_cast<int>(state.players().size());
  return state.status() == GameStatus::finished ? turns / seats : turns / seats + 1;
}

TEST(RoundCountTest, WholeBotGamesAreCountedExactlyAndNeverOverestimated) {
  using enum BotDifficulty;
  std::uint64_t seed = 31;
  for (const auto& seats : std::vector<std::vector<BotDifficulty>>{
           {standard, easy}, {easy, standard, standard}, {standard, easy, easy, standard}}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    BotGame game(seats, seed++);
    GameState last = game.initialState();
    int watched = roundAtJoin(last);  // a page there from the deal
    int joined = 0;                   // a page that joins after ten turns
    int skipping = watched;           // a page that sees only every third state
    GameState skippingLast = last;
    int turns = 0;
    game.play(400, [&](const BotTurn& turn) {
      ++turns;
      int round = trueRound(turns, turn.state);
      watched = nextRound(watched, last, turn.state);
      EXPECT_EQ(watched, round) << "turn " << turns;
      EXPECT_LE(roundAtJoin(turn.state), round) << "turn " << turns;
      if (turns == 10) {
        joined = roundAtJoin(turn.state);
      } else if (turns > 10) {
        joined = nextRound(joined, last, turn.state);
        EXPECT_LE(joined, round) << "turn " << turns;
      }
      if (turns % 3 == 0) {
        skipping = nextRound(skipping, skippingLast, turn.state);
        skippingLast = turn.state;
        // Three turns of three or four seats pass the last seat at most once; two seats may
        // pass it twice, which two states cannot tell.
        if (seats.size() >= 3) {
          EXPECT_EQ(skipping, round) << "turn " << turns;
        } else {
          EXPECT_LE(skipping, round) << "turn " << turns;
        }
      }
      last = turn.state;
    });
    EXPECT_EQ(last.status(), GameStatus::finished);
  }
}

}  // namespace
}  // namespace glimmora
