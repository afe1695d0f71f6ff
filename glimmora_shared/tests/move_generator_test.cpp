// The move generator: the candidate order and key order, and the positions that cut moves out.
#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;
using test::position;
using test::withPlayer;

// Turning the moves into text lets one comparison cover the order of the moves and the order of
// the keys inside each.
std::vector<std::string> dumps(const std::vector<Action>& moves) {
  std::vector<std::string> texts;
  for (const Action& move : moves) {
    texts.push_back(actionToJson(move).dump());
  }
  return texts;
}

// The tier is appended just for moves that have one, so a blind reserve from the second pile reads
// "reserve_deck2" while buys, takes and face-up reserves keep their plain type.
std::vector<std::string> typesOf(const std::vector<Action>& moves) {
  std::vector<std::string> types;
  for (const Action& typed : moves) {
    Json move = actionToJson(typed);
    types.push_back(move["type"].get<std::string>() +
                    (move.contains("tier") ? std::to_string(move["tier"].get<int>()) : ""));
  }
  return types;
}

TEST(MoveGeneratorTest, FreshTwoPlayerGameYieldsTheThirtyMovesInOrder) {
  std::mt19937_64 random(5);
  GameState state =
      GameSetupHelper::setupGame({test::seat("a"), test::seat("b", true)}, random).state;

  // The expected list is built in the order the generator must follow: 12 face-up reserves, 3
  // blind ones, 5 pairs and 10 triples, 30 in all. No buys are expected from a fresh hand.
  std::vector<std::string> expected;
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& c : state.tierCards(tier)) {
      // The player's id comes last in the text, after the members that belong to the move itself.
      expected.push_back(R"({"type":"reserve_card","cardId":")" + c.id() + R"(","playerId":"a"})");
    }
  }
  for (int tier = 1; tier <= 3; ++tier) {
    expected.push_back(R"({"type":"reserve_deck","tier":)" + std::to_string(tier) +
                       R"(,"playerId":"a"})");
  }
  for (const char* colour : {"white", "blue", "green", "red", "black"}) {
    expected.push_back(R"({"type":"take_gems","gems":{")" + std::string(colour) +
                       R"(":2},"playerId":"a"})");
  }
  // Five colours give ten ways to choose three. They run in gem order, with the last colour
  // changing fastest.
  for (const char* triple : {R"("white":1,"blue":1,"green":1)", R"("white":1,"blue":1,"red":1)",
                             R"("white":1,"blue":1,"black":1)", R"("white":1,"green":1,"red":1)",
                             R"("white":1,"green":1,"black":1)", R"("white":1,"red":1,"black":1)",
                             R"("blue":1,"green":1,"red":1)", R"("blue":1,"green":1,"black":1)",
                             R"("blue":1,"red":1,"black":1)", R"("green":1,"red":1,"black":1)"}) {
    expected.push_back(R"({"type":"take_gems","gems":{)" + std::string(triple) +
                       R"(},"playerId":"a"})");
  }
  // Checks the list built above, not the generator, so a slip in the expectation shows up as such.
  ASSERT_EQ(expected.size(), 30u);
  EXPECT_EQ(dumps(MoveGenerator::generateAllMoves(state, "a")), expected);
  // A seated player whose turn it is not gets an empty list. An unknown player is treated
  // differently and raises an error.
  EXPECT_TRUE(MoveGenerator::generateAllMoves(state, "b").empty()) << "not b's turn";
}

TEST(MoveGeneratorTest, BuysComeFirstBoardThenReservedHand) {
  // With an empty cost it can be bought without any token, while the five red of the next card are
  // out of reach for a hand of one blue.
  GlimmoraCard freeCard = card("t2_free", 2, {});
  GlimmoraCard dear = card("t1_dear", 1, {{Gem::red, 5}});
  GlimmoraCard held = card("t3_held", 3, {{Gem::blue, 1}});
  GameState state = position({"a", "b"}, {dear}, {freeCard});
  // One blue token pays for the held card exactly. The other reserved card is too dear, so the
  // hand, like the board, has one card that can be bought and one that cannot.
  state = withPlayer(
      state, 0,
      state.playerStates()[0].copyWith({.gems = GemCounts{{Gem::blue, 1}},
                                        .reservedCards = SharedList<GlimmoraCard>{
                                            held, card("t1_dear_too", 1, {{Gem::red, 5}})}}));
  std::vector<std::string> moves = dumps(MoveGenerator::generateAllMoves(state, "a"));
  // Protects the three index reads that follow.
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0], R"({"type":"buy_card","cardId":"t2_free","playerId":"a"})");
  EXPECT_EQ(moves[1], R"({"type":"buy_reserved","cardId":"t3_held","playerId":"a"})");
  // Position 0 means the text starts with this type. The third move already being a reserve shows
  // that neither of the dear cards was offered as a buy.
  EXPECT_EQ(moves[2].find(R"({"type":"reserve_card")"), 0u)
      << "the unaffordable cards are not offered";
}

TEST(MoveGeneratorTest, PositionsThatCutMovesOut) {
  // Nine red is more than the hand can pay, so the board's single card can be reserved but not
  // bought.
  GlimmoraCard c1 = card("c1", 1, {{Gem::red, 9}});
  GameState base = position({"a", "b"}, {c1});
  // Gives player a a hand of n reserved cards, each costing nine black, so that the number held
  // has its effect without adding any buys.
  auto withReserved = [&](std::size_t n) {
    std::vector<GlimmoraCard> hand;
    for (std::size_t i = 0; i < n; ++i) {
      hand.push_back(card("r" + std::to_string(i), 1, {{Gem::black, 9}}));
    }
    return withPlayer(base, 0,
                      base.playerStates()[0].copyWith(
                          {.reservedCards = SharedList<GlimmoraCard>(std::move(hand))}));
  };
  auto count = [](const std::vector<std::string>& types, const std::string& type) {
    return std::count(types.begin(), types.end(), type);
  };

  auto two = typesOf(MoveGenerator::generateAllMoves(withReserved(2), "a"));
  // The one card on the board can be reserved, and each of the three piles gives one blind
  // reserve.
  EXPECT_EQ(count(two, "reserve_card"), 1);
  EXPECT_EQ(count(two, "reserve_deck1") + count(two, "reserve_deck2") + count(two, "reserve_deck3"),
            3);
  auto three = typesOf(MoveGenerator::generateAllMoves(withReserved(3), "a"));
  // Three reserved cards fill the hand, so face-up and blind reserves both vanish. The 15 takes,
  // five pairs and ten triples, are not affected.
  EXPECT_EQ(count(three, "reserve_card"), 0);
  EXPECT_EQ(count(three, "reserve_deck1"), 0);
  EXPECT_EQ(count(three, "take_gems"), 15);

  // Setting the count in the state is enough, as the generator is given the state and no piles.
  // The other two tiers must keep their blind reserves.
  auto emptyTier2 =
      typesOf(MoveGenerator::generateAllMoves(base.copyWith({.tier2DeckCount = 0}), "a"));
  EXPECT_EQ(count(emptyTier2, "reserve_deck1"), 1);
  EXPECT_EQ(count(emptyTier2, "reserve_deck2"), 0);
  EXPECT_EQ(count(emptyTier2, "reserve_deck3"), 1);
}

TEST(MoveGeneratorTest, TakesFollowTheBankAndTheHand) {
  // Smaller takes come last, and only where nothing legal takes more of the same colours.
  struct Case {
    const char* name;
    GemCounts bank;
    // Given to the player as gold, which counts towards the limit of ten like any other token.
    int held;
    // The gems of each take in the order they must be generated; an empty list means that no move
    // is left at all.
    std::vector<std::string> takes;
  };
  // This bank could supply any triple, so when the last case expects nothing, the cause is the ten
  // tokens held.
  const GemCounts two{
      {Gem::white, 2}, {Gem::blue, 2}, {Gem::green, 2}, {Gem::red, 2}, {Gem::black, 2}};
  // A pair needs four of its colour in the bank: with four white and three blue, white gives a
  // pair and blue does not. Room in the hand counts as well: at nine held, four red still allow
  // one single, since a pair would make eleven.
  const Case cases[] = {
      {"three blue is not enough for two",
       {{Gem::white, 4}, {Gem::blue, 3}, {Gem::green, 0}, {Gem::red, 0}, {Gem::black, 0}},
       0,
       {R"({"white":2})", R"({"white":1,"blue":1})"}},
      {"two colours give a pair of singles",
       {{Gem::white, 1}, {Gem::blue, 1}, {Gem::gold, 5}},
       0,
       {R"({"white":1,"blue":1})"}},
      {"a pair takes more of its colour than the single",
       {{Gem::red, 4}, {Gem::black, 1}},
       0,
       {R"({"red":2})", R"({"red":1,"black":1})"}},
      {"one colour short of a pair gives a single", {{Gem::blue, 3}}, 0, {R"({"blue":1})"}},
      {"gold alone is never taken", {{Gem::gold, 5}}, 0, {}},
      {"three colours, one of them missing from the map",
       {{Gem::red, 1}, {Gem::black, 4}, {Gem::white, 2}},
       0,
       {R"({"black":2})", R"({"white":1,"red":1,"black":1})"}},
      {"eight held: pairs of singles, no triple",
       {{Gem::white, 1}, {Gem::blue, 1}, {Gem::green, 1}},
       8,
       {R"({"white":1,"blue":1})", R"({"white":1,"green":1})", R"({"blue":1,"green":1})"}},
      {"nine held: singles only",
       {{Gem::red, 4}, {Gem::black, 1}},
       9,
       {R"({"red":1})", R"({"black":1})"}},
      {"ten held: nothing", two, 10, {}},
  };
  for (const Case& c : cases) {
    GameState state =
        withPlayer(test::bankOnly(c.bank), 0,
                   PlayerState::fresh("a").copyWith({.gems = GemCounts{{Gem::gold, c.held}}}));
    std::vector<std::string> takes;
    for (const Action& move : MoveGenerator::generateAllMoves(state, "a")) {
      // std::get throws if the move is of another kind, so each case also checks that this
      // position offers nothing but takes.
      takes.push_back(std::get<TakeGems>(move).gems.toJson().dump());
    }
    EXPECT_EQ(takes, c.takes) << c.name;
  }
}

TEST(MoveGeneratorTest, TheHandLimitAppliesToTakes) {
  // With no cards in the rows and no piles to draw from, takes are the only moves left, and the
  // size of the list is the number of takes.
  GameState state = position({"a", "b"})
                        .copyWith({.tier1DeckCount = 0, .tier2DeckCount = 0, .tier3DeckCount = 0});
  auto holding = [&](int tokens) {
    return withPlayer(state, 0,
                      state.playerStates()[0].copyWith({.gems = GemCounts{{Gem::gold, tokens}}}));
  };
  // Seven and three make ten, so all five pairs and all ten triples still fit.
  EXPECT_EQ(MoveGenerator::generateAllMoves(holding(7), "a").size(), 15u);
  // The total is again 15, but the triples have gone and the ten two-colour takes have come in
  // their place.
  EXPECT_EQ(MoveGenerator::generateAllMoves(holding(8), "a").size(), 15u)
      << "five pairs and ten pairs of singles";
  // One free place leaves one token of each of the five colours.
  EXPECT_EQ(MoveGenerator::generateAllMoves(holding(9), "a").size(), 5u) << "five singles";
  EXPECT_TRUE(MoveGenerator::generateAllMoves(holding(10), "a").empty());
}

TEST(MoveGeneratorTest, UnknownPlayerIsAnError) {
  GameState state = position({"a", "b"}, {card("c1", 1, {})});
  // Caught by hand because the message is checked along with the type. FAIL is reached only when
  // nothing was thrown.
  try {
    MoveGenerator::generateAllMoves(state, "zed");
    FAIL() << "no error";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "Player state not found for zed");
  }
}

}  // namespace
}  // namespace glimmora
