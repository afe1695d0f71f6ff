// The engine protocol's framing and error rules, driven in-process.
#include "engine_protocol.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Goes through handleLine, so parsing and writing are covered as well. An answer that is no JSON
// makes parse throw and fails the test.
Json ask(const EngineProtocol& protocol, const std::string& line) {
  return Json::parse(protocol.handleLine(line));
}

// A seeded deal for seats "a" and "b", as the "setup" command answers it.
Json dealtGame(const EngineProtocol& protocol) {
  // The fixed seed keeps the deal the same from run to run.
  return ask(protocol,
             R"({"cmd":"setup","seed":3,"players":[{"uuid":"a","name":"A","avatarId":"1"},)"
             R"({"uuid":"b","name":"B","avatarId":"2"}]})");
}

// Seat "a" takes a red and a blue token.
Json takeRedAndBlue() {
  return Json::parse(R"({"type":"take_gems","playerId":"a","gems":{"red":1,"blue":1}})");
}

TEST(EngineProtocolTest, EveryFailureIsAnErrorObject) {
  EngineProtocol protocol;
  // The lines fail at different depths: in the parser, at the object check, at the missing cmd, at
  // the lookup, at the type of cmd, and then inside setup. The last one passes the loop over its
  // empty player list and reaches the reading of the seed.
  for (const char* line : {"not json", "[1,2]", "{}", R"({"cmd":"fly"})", R"({"cmd":3})",
                           R"({"cmd":"setup"})", R"({"cmd":"setup","players":[{"uuid":1}]})",
                           R"({"cmd":"setup","players":[],"seed":1.5})"}) {
    Json answer = ask(protocol, line);
    ASSERT_TRUE(answer.is_object()) << line;
    // Exactly one member, so no half-finished result may stand beside the error.
    EXPECT_EQ(answer.size(), 1u) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  EXPECT_EQ(protocol.handleLine("   "), "");
}

TEST(EngineProtocolTest, DeckListsCardsAndNoblesInOrder) {
  EngineProtocol protocol;
  Json answer = ask(protocol, R"({"cmd":"deck"})");
  ASSERT_EQ(answer["cards"].size(), 90u);
  // The first and last of the 90 cards pin the order of the list from both ends.
  EXPECT_EQ(answer["cards"][0]["id"], "t1_k_1");
  EXPECT_EQ(answer["cards"][89]["id"], "t3_r_4");
  EXPECT_EQ(answer["nobles"][9]["id"], "n_9");
}

TEST(EngineProtocolTest, SetupWithASeedIsReproducible) {
  EngineProtocol protocol;
  const std::string request =
      R"({"cmd":"setup","seed":7,"players":[{"uuid":"a","name":"A","avatarId":"1"},)"
      R"({"uuid":"b","name":"B","avatarId":"2","isBot":true}]})";
  Json first = ask(protocol, request);
  Json second = ask(protocol, request);
  // The state's id is left out of the comparison; everything else, the piles included, must match
  // for the same seed.
  first["state"].erase("id");
  second["state"].erase("id");
  EXPECT_EQ(first, second);
  ASSERT_EQ(first["decks"].size(), 3u);
  EXPECT_EQ(first["decks"][0].size(), 36u);
  EXPECT_EQ(first["decks"][2].size(), 16u);
  // The count in the state must agree with the length of the pile in decks[0], 36 for both.
  EXPECT_EQ(first["state"]["tier1DeckCount"], 36);
}

TEST(EngineProtocolTest, ValidateApplyAndTimeout) {
  EngineProtocol protocol;
  Json dealt = dealtGame(protocol);
  Json state = dealt["state"];
  Json take = takeRedAndBlue();

  // A null message means the move is allowed.
  EXPECT_EQ(protocol.handle({{"cmd", "validate"}, {"state", state}, {"action", take}}),
            Json::parse(R"({"message":null})"));
  Json late = take;
  // A fresh deal has seat 0 on turn, so the same move made by "b" breaks only the turn rule. A
  // broken rule is a message, not an error.
  late["playerId"] = "b";
  EXPECT_EQ(protocol.handle({{"cmd", "validate"}, {"state", state}, {"action", late}}),
            Json::parse(R"({"message":"Not your turn"})"));
  Json malformed = take;
  // An action that cannot be read is an error, unlike a readable one that the rules refuse.
  malformed["gems"] = "red";
  EXPECT_TRUE(protocol.handle({{"cmd", "validate"}, {"state", state}, {"action", malformed}})
                  .contains("error"));

  // The engine keeps nothing between requests: the new state exists only in the answer, and
  // `state` is still the fresh deal for the commands below.
  Json applied = protocol.handle({{"cmd", "apply"}, {"state", state}, {"action", take}});
  EXPECT_EQ(applied["state"]["turnIndex"], 1);
  EXPECT_EQ(applied["state"]["playerStates"][0]["gems"], Json::parse(R"({"red":1,"blue":1})"));

  Json missing = Json::parse(R"({"type":"buy_card","playerId":"a","cardId":"nope"})");
  // apply has no message member, so a move it cannot carry out comes back as an error, with the
  // kind of failure in front of the text.
  EXPECT_EQ(protocol.handle({{"cmd", "apply"}, {"state", state}, {"action", missing}}),
            Json::parse(R"({"error":"Exception: Card nope not found on board"})"));

  Json passed = protocol.handle({{"cmd", "timeout"}, {"state", state}, {"targetPoints", 15}});
  // Running out of time passes the turn on from seat 0 to seat 1.
  EXPECT_EQ(passed["state"]["turnIndex"], 1);
}

// Numbers no game can hold would overflow the rules' sums: every command that runs the rules or a
// bot on a given state refuses them before it starts.
TEST(EngineProtocolTest, StatesWithNumbersNoGameHoldsAreRefused) {
  EngineProtocol protocol;
  Json dealt = dealtGame(protocol);
  Json take = takeRedAndBlue();
  struct Case {
    const char* what;
    // The pointer names the one number a case replaces, so each case breaks a single field.
    Json::json_pointer field;
    int value;
  };
  // The cases cover both sides of the range 0..1048576; (1 << 20) + 1 is 1048577, the first value
  // above it.
  const Case cases[] = {
      {"a seat's tokens at the top of int", Json::json_pointer("/playerStates/0/gems/red"),
       2147483647},
      {"a negative bank pile", Json::json_pointer("/availableGems/blue"), -1},
      {"a price past the limit", Json::json_pointer("/tier1Cards/0/cost/white"), (1 << 20) + 1},
      {"a negative pile size", Json::json_pointer("/tier2DeckCount"), -5},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that an earlier case's bad number does not remain in the state.
    Json state = dealt["state"];
    state[c.field] = c.value;
    for (const char* cmd : {"validate", "apply", "timeout", "moves", "evaluate", "bot"}) {
      // One request carries the members for all six commands, and each reads those it needs. The
      // state is then the only thing left to refuse.
      Json request{{"cmd", cmd},
                   {"state", state},
                   {"action", take},
                   {"playerId", "a"},
                   {"difficulty", "easy"}};
      Json answer = protocol.handle(request);
      EXPECT_EQ(answer, Json({{"error",
                               "Invalid argument: state holds a count, price or score outside "
                               "0..1048576"}}))
          << c.what << " / " << cmd;
    }
  }
}

}  // namespace
}  // namespace glimmora
