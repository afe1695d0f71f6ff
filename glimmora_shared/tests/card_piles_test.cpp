// The hidden piles: which pile a move draws from, and putting a card back.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/card_piles.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;

GlimmoraCard pileCard(int tier, int n) {
  return card("p" + std::to_string(tier) + "_" + std::to_string(n), tier, {{Gem::red, 1}});
}

// Returns a new set on each call, so a test can change one copy and compare it with an untouched
// one. The piles hold 2, 2 and 1 cards.
CardPiles threePiles() {
  return CardPiles({pileCard(1, 1), pileCard(1, 2)}, {pileCard(2, 1), pileCard(2, 2)},
                   {pileCard(3, 1)});
}

// One card per row, so the id in a buy or reserve decides the tier: t2_x can only lead to pile 2.
GameState board() {
  return test::position({"a", "b"}, {card("t1_x", 1, {})}, {card("t2_x", 2, {})},
                        {card("t3_x", 3, {})});
}

TEST(CardPilesTest, EachMoveDrawsFromTheRightPile) {
  struct Case {
    Action action;
    int tier;  // 0: nothing drawn
  };
  // The zero cases are a card in no row, tiers just outside 1 to 3, and moves that open no gap in
  // a row. BuyReserved names t1_x, which does lie on the board, to show that the kind of move
  // counts and not just the id.
  const Case cases[] = {
      {BuyCard{"a", "t2_x"}, 2},
      {ReserveCard{"a", "t3_x"}, 3},
      {ReserveFromPile{"a", 1}, 1},
      {BuyCard{"a", "gone"}, 0},
      {ReserveFromPile{"a", 4}, 0},
      {ReserveFromPile{"a", 0}, 0},
      {BuyReserved{"a", "t1_x"}, 0},
      {TakeGems{"a", {{Gem::red, 1}}}, 0},
      {Pass{"a"}, 0},
  };
  for (const Case& c : cases) {
    CardPiles piles = threePiles();
    std::optional<PileDraw> drawn = piles.drawFor(board(), c.action);
    if (c.tier == 0) {
      EXPECT_FALSE(drawn) << c.action;
      // 2 + 2 + 1 cards: a move that draws nothing must leave the piles whole.
      EXPECT_EQ(piles.pile(1).size() + piles.pile(2).size() + piles.pile(3).size(), 5u);
      continue;
    }
    ASSERT_TRUE(drawn) << c.action;
    EXPECT_EQ(drawn->tier, c.tier);
    EXPECT_EQ(drawn->card, threePiles().pile(c.tier).back()) << "the top is the last element";
    EXPECT_EQ(piles.pile(c.tier).size(), threePiles().pile(c.tier).size() - 1);
  }
  // Tier 2 is valid here, but its pile is empty, so the result is empty rather than an error.
  EXPECT_FALSE(CardPiles({}, {}, {}).drawFor(board(), ReserveFromPile{"a", 2}));
  // The two accessors treat a bad tier differently: draw gives back nothing, while pile throws.
  EXPECT_FALSE(threePiles().draw(0));
  EXPECT_THROW(threePiles().pile(4), std::out_of_range);
}

TEST(CardPilesTest, ARejectedMovePutsItsCardBack) {
  CardPiles piles = threePiles();
  GameState state = board();
  // The engine rejects a buy by an unknown player after the replacement was drawn.
  Action buy = BuyCard{"nobody", "t1_x"};
  // The draw looks at the card's row and not at the player, so p1_2 leaves pile 1 although nobody
  // called "nobody" is seated.
  std::optional<PileDraw> drawn = piles.drawFor(state, buy);
  ASSERT_TRUE(drawn);
  GlimmoraGameEngine engine(state, std::make_shared<PointsWinStrategy>(15));
  EXPECT_THROW(engine.applyAction(buy, drawn->card), GameException);
  piles.putBack(*drawn);
  // The comparison covers order as well as content: p1_2 has to be the last element again, or the
  // next draw would give another card.
  EXPECT_EQ(piles.pile(1), threePiles().pile(1));

  // An empty pile gives a pile reservation nothing, which the engine refuses.
  try {
    engine.applyAction(ReserveFromPile{"a", 2}, std::nullopt);
    FAIL() << "no error";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "A pile reservation needs the card its pile gave");
  }
  EXPECT_EQ(engine.state(), state);
}

}  // namespace
}  // namespace glimmora
