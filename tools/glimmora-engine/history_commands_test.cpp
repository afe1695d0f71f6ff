// The engine protocol's "describe", driven in-process through whole request lines.
#include <gtest/gtest.h>

#include "engine_protocol.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"

namespace glimmora {
namespace {

class HistoryCommandsTest : public ::testing::Test {
 protected:
  HistoryCommandsTest() {
    // The first player's id holds a euro sign and an accented e, three and two bytes in UTF-8. The
    // tests below look for exactly these bytes in the answers and cut into them.
    Json setup = protocol_.handle(Json::parse(
        R"({"cmd":"setup","seed":3,"players":[{"uuid":"joueur-\u20ac\u00e9","name":"A","avatarId":"1"},)"
        R"({"uuid":"b","name":"B","avatarId":"2","isBot":true}]})"));
    dealt_ = setup["state"];
    // decks starts at tier 1, so index 2 is the tier 3 pile. Its last card serves as the drawn
    // card in the reserve_deck moves.
    topOfTier3_ = setup["decks"][2].back();
  }

  // Answers the raw line instead of parsed JSON, so tests can compare the exact bytes and the
  // order of the members.
  std::string describe(const Json& before, const Json& after) {
    return protocol_.handleLine(
        Json{{"cmd", "describe"}, {"before", before}, {"after", after}}.dump());
  }

  EngineProtocol protocol_;
  Json dealt_;
  Json topOfTier3_;
};

TEST_F(HistoryCommandsTest, DescribeAnswersTheEventsInTheDocumentedShape) {
  Json take = Json::parse(
      R"({"type":"take_gems","playerId":"joueur-\u20ac\u00e9","gems":{"red":1,"blue":1}})");
  Json taken = protocol_.handle({{"cmd", "apply"}, {"state", dealt_}, {"action", take}})["state"];
  EXPECT_EQ(describe(dealt_, taken),
            "{\"events\":[{\"kind\":\"take\",\"playerId\":\"joueur-\xe2\x82\xac\xc3\xa9\","
            "\"gems\":{\"blue\":1,\"red\":1}}]}");
  // With the states swapped the game appears to go backwards, which is told as a single "resumed"
  // event and not as a move.
  EXPECT_EQ(describe(taken, dealt_), R"({"events":[{"kind":"resumed"}]})");
  // Equal states give an empty list, not an error.
  EXPECT_EQ(describe(dealt_, dealt_), R"({"events":[]})");
}

TEST_F(HistoryCommandsTest, StatesAsAnOpponentSawThemHoldHiddenCards) {
  const std::string first = dealt_["players"][0]["uuid"];
  // Builds the same reservation with either the real card or a hidden one as the drawn card, so
  // the two results can be compared.
  auto reserveDeck = [&](const Json& drawn) {
    return Json{
        {"cmd", "apply"},
        {"state", dealt_},
        {"action",
         {{"type", "reserve_deck"}, {"tier", 3}, {"playerId", first}, {"drawnCard", drawn}}}};
  };
  Json reserved = protocol_.handle(reserveDeck(topOfTier3_))["state"];
  // The full state records which reserved card came from a pile; the view of seat 1 below must not
  // contain that list.
  EXPECT_EQ(reserved["playerStates"][0]["reservedFromPile"], Json::array({topOfTier3_["id"]}));
  // Index 1 is seat "b", the opponent of the player who reserved.
  Json seenByB = stateSeenBy(GameState::fromJson(reserved), 1).toJson();
  EXPECT_EQ(seenByB["playerStates"][0]["reservedCards"].dump(), R"([{"id":"hidden","tier":3}])");
  EXPECT_FALSE(seenByB["playerStates"][0].contains("reservedFromPile"));

  // The move applied to what the opponent saw gives what the opponent sees next.
  EXPECT_EQ(protocol_.handle(reserveDeck(Json::parse(R"({"id":"hidden","tier":3})")))["state"],
            seenByB);
  EXPECT_EQ(describe(dealt_, seenByB),
            "{\"events\":[{\"kind\":\"reserve\",\"playerId\":\"joueur-\xe2\x82\xac\xc3\xa9\","
            "\"cardId\":\"hidden\",\"fromTier\":3,\"gold\":true}]}");

  // The reservation passed the turn to seat 1. Giving it back to seat 0 makes the hidden card, not
  // the turn, the reason for the refusal.
  seenByB["turnIndex"] = 0;
  Json buyHidden = {{"type", "buy_reserved"}, {"cardId", "hidden"}, {"playerId", first}};
  // The same refusal is a message from validate and an error from apply.
  EXPECT_EQ(protocol_.handle({{"cmd", "validate"}, {"state", seenByB}, {"action", buyHidden}}),
            Json::parse(R"({"message":"A hidden card cannot be bought"})"));
  EXPECT_EQ(protocol_.handleLine(
                Json{{"cmd", "apply"}, {"state", seenByB}, {"action", buyHidden}}.dump()),
            R"({"error":"Exception: A hidden card cannot be bought"})");
}

TEST_F(HistoryCommandsTest, UnreadableStatesAreAnsweredWithTheReadingError) {
  // An answer without an error gives "none", so the comparison fails with a readable value.
  auto error = [](const std::string& answer) {
    return Json::parse(answer).value("error", std::string("none"));
  };
  EXPECT_EQ(error(protocol_.handleLine(Json{{"cmd", "describe"}, {"before", dealt_}}.dump())),
            "Type error: 'after': required key is missing or null");
  Json paused = dealt_;
  paused["status"] = "paused";
  // rfind with position 0 tests for a prefix: only the kind of error is fixed, not the rest of its
  // text.
  EXPECT_EQ(error(describe(dealt_, paused)).rfind("Invalid argument: ", 0), 0u);
  Json fractional = dealt_;
  // 1.0 equals a whole number but is stored as a floating-point value, and the reader refuses it
  // by type.
  fractional["turnIndex"] = 1.0;
  EXPECT_EQ(error(describe(fractional, dealt_)).rfind("Type error: ", 0), 0u);

  // A line cut inside a multi-byte letter, and bytes that are no UTF-8 at all.
  std::string line = Json{{"cmd", "describe"}, {"before", dealt_}, {"after", dealt_}}.dump();
  // Drops the last of the euro sign's three bytes, so the lead byte of the next letter stands
  // where a continuation byte is due.
  std::string cut = line;
  cut.replace(cut.find("\xe2\x82\xac"), 3, "\xe2\x82");
  std::string invalid = line;
  invalid.replace(invalid.find("\xe2\x82\xac"), 3, "\xff\xfe");
  for (const std::string& bad : {cut, invalid}) {
    // Parsing the answer also proves that it is valid JSON itself, whatever bytes the request
    // held.
    Json answer = Json::parse(protocol_.handleLine(bad));
    EXPECT_TRUE(answer["error"].is_string());
  }
}

}  // namespace
}  // namespace glimmora
