// The hidden piles: which pile an action draws from, what goes into the action, putting back.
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

CardPiles threePiles() {
  return CardPiles({pileCard(1, 1), pileCard(1, 2)}, {pileCard(2, 1), pileCard(2, 2)},
                   {pileCard(3, 1)});
}

GameState board() {
  return test::position({"a", "b"}, {card("t1_x", 1, {})}, {card("t2_x", 2, {})},
                        {card("t3_x", 3, {})});
}

TEST(CardPilesTest, EachActionDrawsFromTheRightPile) {
  struct Case {
    Json action;
    const char* member;  // nullptr: nothing injected
    int tier;
  };
  const Case cases[] = {
      {{{"type", "buy_card"}, {"cardId", "t2_x"}, {"playerId", "a"}}, "replacementCard", 2},
      {{{"type", "reserve_card"}, {"cardId", "t3_x"}, {"playerId", "a"}}, "replacementCard", 3},
      {{{"type", "reserve_deck"}, {"tier", 1}, {"playerId", "a"}}, "drawnCard", 1},
      {{{"type", "buy_card"}, {"cardId", "gone"}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "buy_card"}, {"cardId", 7}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "reserve_deck"}, {"tier", 4}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "buy_reserved"}, {"cardId", "t1_x"}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "take_gems"}, {"gems", {{"red", 1}}}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "pass"}, {"playerId", "a"}}, nullptr, 0},
      {{{"type", "draft"}, {"action", {{"type", "buy_card"}, {"cardId", "t1_x"}}}}, nullptr, 0},
      {Json::array(), nullptr, 0},
  };
  for (const Case& c : cases) {
    CardPiles piles = threePiles();
    Json action = c.action;
    std::optional<PileDraw> drawn = piles.injectCards(board(), action);
    if (c.member == nullptr) {
      EXPECT_FALSE(drawn) << c.action;
      EXPECT_EQ(action, c.action);
      EXPECT_EQ(piles.pile(1).size() + piles.pile(2).size() + piles.pile(3).size(), 5u);
      continue;
    }
    ASSERT_TRUE(drawn) << c.action;
    EXPECT_EQ(drawn->tier, c.tier);
    EXPECT_EQ(drawn->card, threePiles().pile(c.tier).back()) << "the top is the last element";
    EXPECT_EQ(action[c.member], drawn->card.toJson());
    EXPECT_EQ(piles.pile(c.tier).size(), threePiles().pile(c.tier).size() - 1);
  }
}

TEST(CardPilesTest, OnlyThePilesSupplyCards) {
  CardPiles piles({}, {}, {pileCard(3, 1)});
  Json forged = card("forged", 1, {}, Gem::white, 5).toJson();
  Json buy = {
      {"type", "buy_card"}, {"cardId", "t1_x"}, {"playerId", "a"}, {"replacementCard", forged}};
  EXPECT_FALSE(piles.injectCards(board(), buy)) << "the tier-1 pile is empty";
  EXPECT_FALSE(buy.contains("replacementCard"));

  Json reserve = {{"type", "reserve_deck"}, {"tier", 3}, {"playerId", "a"}, {"drawnCard", forged}};
  ASSERT_TRUE(piles.injectCards(board(), reserve));
  EXPECT_EQ(reserve["drawnCard"]["id"], "p3_1");
}

TEST(CardPilesTest, ARejectedActionPutsItsCardBack) {
  CardPiles piles = threePiles();
  GameState state = board();
  // The engine rejects a buy by an unknown player after the replacement was drawn.
  Json buy = {{"type", "buy_card"}, {"cardId", "t1_x"}, {"playerId", "nobody"}};
  std::optional<PileDraw> drawn = piles.injectCards(state, buy);
  ASSERT_TRUE(drawn);
  GlimmoraGameEngine engine(state, std::make_shared<PointsWinStrategy>(15));
  EXPECT_THROW(engine.applyAction(buy), GameException);
  piles.putBack(*drawn);
  EXPECT_EQ(piles.pile(1), threePiles().pile(1));

  CardPiles empty({}, {}, {});
  Json reserve = {{"type", "reserve_deck"}, {"tier", 2}, {"playerId", "a"}};
  EXPECT_FALSE(empty.injectCards(state, reserve));
  try {
    engine.applyAction(reserve);
    FAIL() << "no error";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "reserve_deck requires 'drawnCard' in action payload");
  }
}

TEST(CardPilesTest, ACardHandedToTheEngineMovesTheGameAsTheInjectedOne) {
  Json forged = card("forged", 1, {}, Gem::white, 5).toJson();
  const Json actions[] = {
      {{"type", "buy_card"}, {"cardId", "t2_x"}, {"playerId", "a"}},
      {{"type", "reserve_card"}, {"cardId", "t3_x"}, {"playerId", "a"}},
      {{"type", "reserve_deck"}, {"tier", 3}, {"playerId", "a"}},
      {{"type", "buy_card"}, {"cardId", "t1_x"}, {"playerId", "a"}, {"replacementCard", forged}},
      {{"type", "reserve_deck"}, {"tier", 2}, {"playerId", "a"}, {"drawnCard", forged}},
      {{"type", "take_gems"}, {"gems", {{"red", 1}}}, {"playerId", "a"}},
  };
  for (const Json& action : actions) {
    // The tier-1 pile is empty, so a buy from the first row draws nothing: the forged card in
    // the action must not take its place either way.
    auto piles = [] { return CardPiles({}, {pileCard(2, 1)}, {pileCard(3, 1)}); };
    CardPiles injecting = piles();
    Json injected = action;
    std::optional<PileDraw> drawnIn = injecting.injectCards(board(), injected);
    GlimmoraGameEngine byJson(board(), std::make_shared<PointsWinStrategy>(15));
    byJson.applyAction(injected);

    CardPiles handing = piles();
    std::optional<PileDraw> drawn = handing.drawFor(board(), action);
    GlimmoraGameEngine byCard(board(), std::make_shared<PointsWinStrategy>(15));
    byCard.applyAction(action, drawn ? std::optional(drawn->card) : std::nullopt);

    EXPECT_EQ(byCard.state().toJson(), byJson.state().toJson()) << action;
    EXPECT_EQ(byCard.state().toJson().dump().find("forged"), std::string::npos) << action;
    EXPECT_EQ(drawn.has_value(), drawnIn.has_value()) << action;
    for (int tier = 1; tier <= 3; ++tier) {
      EXPECT_EQ(handing.pile(tier), injecting.pile(tier)) << action;
    }
  }
  GlimmoraGameEngine engine(board(), std::make_shared<PointsWinStrategy>(15));
  Json fromEmptyPile = {{"type", "reserve_deck"}, {"tier", 1}, {"playerId", "a"}};
  EXPECT_THROW(engine.applyAction(fromEmptyPile, std::nullopt), GameException);
}

TEST(CardPilesTest, AMalformedTierDrawsNothingAndChangesNothing) {
  CardPiles piles = threePiles();
  Json reserve = {{"type", "reserve_deck"}, {"tier", "2"}, {"playerId", "a"}, {"drawnCard", 1}};
  Json before = reserve;
  EXPECT_THROW(piles.injectCards(board(), reserve), JsonTypeError);
  EXPECT_THROW(piles.drawFor(board(), reserve), JsonTypeError);
  EXPECT_EQ(reserve, before);
  EXPECT_EQ(piles.pile(2), threePiles().pile(2));
  EXPECT_FALSE(piles.draw(0));
  EXPECT_THROW(piles.pile(4), std::out_of_range);
}

}  // namespace
}  // namespace glimmora
