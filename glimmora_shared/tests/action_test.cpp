// The move's one JSON form: what each kind writes, what reading refuses, and the card a pile gave
// riding along where the engine protocol carries it.
#include "glimmora_shared/models/action.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

// Pins the JSON form of moves in both directions. Moves are written with actionToJson, read back
// with actionFromJson, and compared as text, as values and by the player who acts. Malformed input
// goes through the same reader and is matched on the wording of its error. moveWithCardFromJson
// reads the same move object together with the card that came off a pile, and isActionTypeName is
// tried on names that are moves and names that are not.
TEST(ActionTest, EachKindWritesItsFormAndReadsBackEqual) {
  struct Case {
    Action action;
    const char* json;
  };
  const Case cases[] = {
      {TakeGems{"a", {{Gem::green, 1}, {Gem::red, 1}, {Gem::white, 1}}},
       R"({"type":"take_gems","gems":{"green":1,"red":1,"white":1},"playerId":"a"})"},
      {TakeGems{"a", {{Gem::red, 2}}}, R"({"type":"take_gems","gems":{"red":2},"playerId":"a"})"},
      {BuyCard{"b", "t1_k_1"}, R"({"type":"buy_card","cardId":"t1_k_1","playerId":"b"})"},
      {BuyReserved{"b", "t3_w_2"}, R"({"type":"buy_reserved","cardId":"t3_w_2","playerId":"b"})"},
      {ReserveCard{"c", "t2_r_4"}, R"({"type":"reserve_card","cardId":"t2_r_4","playerId":"c"})"},
      {ReserveFromPile{"d", 3}, R"({"type":"reserve_deck","tier":3,"playerId":"d"})"},
      {Pass{"δ玩家"}, R"({"type":"pass","playerId":"δ玩家"})"},
  };
  for (const Case& c : cases) {
    // Comparing text rather than parsed JSON pins the member order as well, with type first and
    // playerId last. It also requires the non-ASCII id of the Pass case to be written as plain
    // UTF-8, not as escape sequences.
    EXPECT_EQ(actionToJson(c.action).dump(), c.json);
    Action read = actionFromJson(Json::parse(c.json));
    EXPECT_EQ(read, c.action) << c.json;
    EXPECT_EQ(actorOf(read), actorOf(c.action));
  }
}

TEST(ActionTest, ReadingKeepsTheTakesOrderAndCountsAsWritten) {
  // The validator names what is wrong with a take, so a stored 0 or a 3 must survive reading.
  auto take = std::get<TakeGems>(actionFromJson(
      Json::parse(R"({"playerId":"a","gems":{"black":0,"blue":3},"type":"take_gems"})")));
  // The output must keep black ahead of blue as in the input, still write the zero count, and
  // leave the 3 uncapped.
  EXPECT_EQ(take.gems.toJson().dump(), R"({"black":0,"blue":3})");
  // Members the move does not have, cards included, are not read.
  EXPECT_EQ(actionFromJson(
                Json::parse(R"({"type":"pass","playerId":"a","cardId":7,"drawnCard":{"id":"x"}})")),
            Action(Pass{"a"}));
}

// The prefix of an expected text tells which kind of exception was thrown, so a change of kind
// fails here even if the message stays. 1.0 is refused although it is whole. 4294967296 is 2^32,
// which would turn into 0 if cut to 32 bits, so the range has to be checked before the number is
// narrowed to int.
TEST(ActionTest, MalformedMovesAreRefusedWithTheirKindOfError) {
  struct Case {
    const char* json;
    std::string text;
  };
  const Case cases[] = {
      {R"({"type":"pass"})", "Type error: 'playerId': required key is missing or null"},
      {R"({"type":"pass","playerId":7})", "Type error: 'playerId': expected string, got int"},
      {R"({"playerId":"a"})", "Type error: 'type': required key is missing or null"},
      {R"({"type":"fly","playerId":"a"})", "Invalid argument: no move is called \"fly\""},
      {R"({"type":"draft","playerId":"a"})", "Invalid argument: no move is called \"draft\""},
      {R"({"type":"take_gems","playerId":"a","gems":"red"})",
       "Type error: 'gems': expected object, got string"},
      {R"({"type":"take_gems","playerId":"a"})",
       "Type error: 'gems': required key is missing or null"},
      {R"({"type":"take_gems","playerId":"a","gems":{"red":1.0}})",
       "Type error: 'red': expected int, got double"},
      {R"({"type":"take_gems","playerId":"a","gems":{"red":4294967296}})",
       "Type error: 'red': integer out of range"},
      {R"({"type":"take_gems","playerId":"a","gems":{"ruby":1}})",
       "No such element: no gem named \"ruby\""},
      {R"({"type":"take_gems","playerId":"a","gems":{"Gem.red":1}})",
       "No such element: no gem named \"Gem.red\""},
      {R"({"type":"reserve_deck","playerId":"a","tier":"2"})",
       "Type error: 'tier': expected int, got string"},
      {R"({"type":"buy_card","playerId":"a"})",
       "Type error: 'cardId': required key is missing or null"},
      {R"({"type":"reserve_card","playerId":"a","cardId":["t1"]})",
       "Type error: 'cardId': expected string, got array"},
  };
  for (const Case& c : cases) {
    try {
      actionFromJson(Json::parse(c.json));
      // Reached when nothing was thrown. ADD_FAILURE records that and lets the loop go on to the
      // remaining cases.
      ADD_FAILURE() << c.json;
    } catch (const std::exception& error) {
      EXPECT_EQ(errorText(error), c.text) << c.json;
    }
  }
}

TEST(ActionTest, TheCardAPileGaveIsReadBesideTheMove) {
  const GlimmoraCard top = test::card("t2_top", 2, {{Gem::red, 2}});
  Json buy = actionToJson(BuyCard{"a", "t1_x"});
  // A buy without replacementCard still reads, with no drawn card, whereas a reserve_deck without
  // drawnCard is refused, as the table below shows.
  EXPECT_EQ(moveWithCardFromJson(buy).drawn, std::nullopt);
  buy["replacementCard"] = top.toJson();
  MoveWithCard read = moveWithCardFromJson(buy);
  EXPECT_EQ(read.action, Action(BuyCard{"a", "t1_x"}));
  EXPECT_EQ(read.drawn, top);

  Json reserve = actionToJson(ReserveFromPile{"a", 2});
  reserve["drawnCard"] = top.toJson();
  EXPECT_EQ(moveWithCardFromJson(reserve).drawn, top);
  // Only the member of the move's kind counts.
  Json take = actionToJson(TakeGems{"a", {{Gem::red, 1}}});
  take["drawnCard"] = top.toJson();
  EXPECT_EQ(moveWithCardFromJson(take).drawn, std::nullopt);

  struct Refused {
    const char* json;
    const char* message;
  };
  const Refused refused[] = {
      {R"({"type":"reserve_deck","playerId":"a","tier":1})",
       "reserve_deck requires 'drawnCard' in action payload"},
      {R"({"type":"reserve_deck","playerId":"a","tier":1,"drawnCard":"t1_a"})",
       "Invalid card payload type: string"},
      {R"({"type":"reserve_card","playerId":"a","cardId":"t1_a","replacementCard":[1]})",
       "Invalid card payload type: array"},
  };
  for (const Refused& r : refused) {
    try {
      moveWithCardFromJson(Json::parse(r.json));
      ADD_FAILURE() << r.json;
    } catch (const GameException& error) {
      // Catching GameException alone also checks the type, since another exception would leave the
      // test body and fail it. EXPECT_STREQ compares the characters, where EXPECT_EQ would compare
      // two pointers.
      EXPECT_STREQ(error.what(), r.message);
    }
  }
}

TEST(ActionTest, OnlyTheMovesNamesAreActionTypes) {
  for (const char* name :
       {"take_gems", "buy_card", "buy_reserved", "reserve_card", "reserve_deck", "pass"}) {
    EXPECT_TRUE(isActionTypeName(name)) << name;
  }
  // Matching is exact: a capital letter or a trailing space is enough for a name to be refused.
  for (const char* name : {"draft", "confirm", "undo", "", "Pass", "pass "}) {
    EXPECT_FALSE(isActionTypeName(name)) << name;
  }
}

}  // namespace
}  // namespace glimmora
