// The board evaluator's weights and noble closeness.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;
using test::position;
using test::withPlayer;

// Pins the evaluator's score for player a as exact sums. withNobles sets the nobles on the board,
// and scoreOf lays changes over seat 0 before asking for a's score. The cases show 1 for a token,
// gold included, 2 for a reserved card, 10 for a bonus and 100 for a point, plus 40 or 15 for a
// noble one or two bonuses away. The sums are whole numbers, so the doubles can be compared
// exactly.
const Noble& standardNoble(std::size_t i) {
  return StandardDeckData::nobles()[i];
}

GameState withNobles(std::vector<Noble> nobles) {
  return position({"a", "b"}).copyWith({.nobles = SharedList<Noble>(std::move(nobles))});
}

double scoreOf(const GameState& state, PlayerState::Changes changes) {
  GameState s = withPlayer(state, 0, state.playerStates()[0].copyWith(std::move(changes)));
  return StandardBoardEvaluator().evaluate(s, "a");
}

TEST(BoardEvaluatorTest, WeightsOfTheOwnAssets) {
  GameState allNobles = withNobles(StandardDeckData::nobles());
  EXPECT_EQ(scoreOf(allNobles, {}), 0) << "a fresh player is far from every noble";

  GlimmoraCard blueCard = card("c", 1, {}, Gem::blue, 1);
  // 2 tokens + 10 for the bonus + 100 for the point = 112. The purchased card adds nothing itself,
  // as its worth already shows in the bonus and the score.
  EXPECT_EQ(scoreOf(allNobles, {.gems = GemCounts{{Gem::red, 1}, {Gem::gold, 1}},
                                .bonuses = GemCounts{{Gem::blue, 1}},
                                .purchasedCards = SharedList<GlimmoraCard>{blueCard},
                                .score = 1}),
            112);
  EXPECT_EQ(
      scoreOf(allNobles, {.reservedCards = SharedList<GlimmoraCard>{card("x", 3, {}, Gem::red, 5),
                                                                    card("y", 1, {})}}),
      4)
      << "reserved cards count 2 whatever their value";
  EXPECT_EQ(scoreOf(allNobles, {.gems = GemCounts{{Gem::red, 0}}, .score = 3}), 300);
}

TEST(BoardEvaluatorTest, NobleCloseness) {
  struct Case {
    GemCounts bonuses;
    double closeness;
  };
  // n_0 needs 4 green and 4 red; bonuses are worth 10 each on top.
  const Case cases[] = {
      {{{Gem::green, 4}, {Gem::red, 3}}, 40},
      {{{Gem::green, 4}, {Gem::red, 2}}, 15},
      {{{Gem::green, 4}, {Gem::red, 1}}, 0},
      {{{Gem::green, 4}, {Gem::red, 4}}, 0},
      {{{Gem::green, 5}, {Gem::red, 3}, {Gem::blue, 9}}, 40},
  };
  // What counts is how many bonuses are missing, not how many are held: in the last case the fifth
  // green does not make up for the missing red, so it scores 10 * 17 + 40 = 210. A noble whose
  // needs are fully met adds nothing.
  GameState state = withNobles({standardNoble(0)});
  for (const Case& c : cases) {
    EXPECT_EQ(scoreOf(state, {.bonuses = c.bonuses}), 10 * c.bonuses.total() + c.closeness)
        << c.bonuses;
  }
}

TEST(BoardEvaluatorTest, OwnedNoblesAndOtherPlayersDoNotCount) {
  Noble n0 = standardNoble(0);
  Noble n6 = standardNoble(6);  // green 3, blue 3, red 3
  GemCounts bonuses{{Gem::green, 3}, {Gem::red, 3}, {Gem::blue, 2}};
  GameState state = withNobles({n0, n6});
  // The 8 bonuses give 80. n0 lacks one green and one red, which gives 15, and n6 lacks one blue,
  // which gives 40.
  EXPECT_EQ(scoreOf(state, {.bonuses = bonuses}), 80 + 15 + 40);
  EXPECT_EQ(scoreOf(state, {.bonuses = bonuses, .nobles = SharedList<Noble>{n6}}), 80 + 15)
      << "a noble the player owns is skipped by id";

  GameState rich = withPlayer(
      state, 1, state.playerStates()[1].copyWith({.gems = GemCounts{{Gem::red, 5}}, .score = 12}));
  EXPECT_EQ(scoreOf(rich, {.bonuses = bonuses}), 80 + 15 + 40);
}

TEST(BoardEvaluatorTest, UnknownPlayerIsAnError) {
  try {
    StandardBoardEvaluator().evaluate(position({"a"}), "b");
    FAIL() << "no error";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "Player not found");
  }
}

}  // namespace
}  // namespace glimmora
