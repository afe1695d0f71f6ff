// The engine protocol's bot commands, driven in-process.
#include <gtest/gtest.h>

#include "engine_protocol.h"

namespace glimmora {
namespace {

class BotCommandsTest : public ::testing::Test {
 protected:
  BotCommandsTest() {
    state_ = protocol_.handle(
        Json::parse(R"({"cmd":"setup","seed":3,"players":[{"uuid":"a","name":"A","avatarId":"1"},)"
                    R"({"uuid":"b","name":"B","avatarId":"2","isBot":true}]})"))["state"];
  }

  Json ask(Json request) {
    request["state"] = state_;
    return protocol_.handle(request);
  }

  EngineProtocol protocol_;
  Json state_;
};

TEST_F(BotCommandsTest, MovesListsTheGeneratedActions) {
  Json moves = ask({{"cmd", "moves"}, {"playerId", "a"}})["moves"];
  ASSERT_EQ(moves.size(), 30u);
  EXPECT_EQ(moves[12].dump(), R"({"type":"reserve_deck","tier":1,"playerId":"a"})");
  EXPECT_EQ(moves[29].dump(),
            R"({"type":"take_gems","gems":{"green":1,"red":1,"black":1},"playerId":"a"})");
  EXPECT_EQ(ask({{"cmd", "moves"}, {"playerId", "b"}}), Json::parse(R"({"moves":[]})"));
}

TEST_F(BotCommandsTest, EvaluateScoresThePlayer) {
  EXPECT_EQ(ask({{"cmd", "evaluate"}, {"playerId", "b"}}).dump(), R"({"score":0.0})");
}

TEST_F(BotCommandsTest, EveryBotAnswersWithALegalMove) {
  Json moves = ask({{"cmd", "moves"}, {"playerId", "a"}})["moves"];
  for (const char* difficulty : {"easy", "standard", "hard", "expert"}) {
    Json request = {{"cmd", "bot"},
                    {"difficulty", difficulty},
                    {"playerId", "a"},
                    {"seed", 3},
                    {"budget", 500}};
    Json action = ask(request)["action"];
    EXPECT_NE(std::find(moves.begin(), moves.end(), action), moves.end()) << difficulty;
    EXPECT_EQ(ask(request)["action"], action) << "the seed makes it reproducible";
  }
  EXPECT_EQ(ask({{"cmd", "bot"}, {"difficulty", "hard"}, {"playerId", "b"}}).dump(),
            R"({"action":{"type":"pass","playerId":"b"}})");
}

TEST_F(BotCommandsTest, Failures) {
  struct Case {
    Json request;
    std::string error;
  };
  const Case cases[] = {
      {{{"cmd", "moves"}, {"playerId", "zed"}}, "Exception: Player state not found for zed"},
      {{{"cmd", "evaluate"}, {"playerId", "zed"}}, "Exception: Player not found"},
      {{{"cmd", "bot"}, {"difficulty", "master"}, {"playerId", "a"}},
       "Invalid argument: \"master\" is not a bot difficulty; accepted: easy, standard, hard, "
       "expert"},
      {{{"cmd", "bot"}, {"difficulty", "easy"}, {"playerId", "a"}, {"seed", 1.5}},
       "Type error: 'seed': expected int, got double"},
      {{{"cmd", "moves"}}, "Type error: 'playerId': required key is missing or null"},
      {{{"cmd", "bot"}, {"difficulty", "expert"}, {"playerId", "a"}, {"budget", 0}},
       "Invalid argument: 'budget' must be a whole number from 1 to 10000000, got 0"},
      {{{"cmd", "bot"}, {"difficulty", "expert"}, {"playerId", "a"}, {"budget", 1e12}},
       "Invalid argument: 'budget' must be a whole number from 1 to 10000000, got 1000000000000.0"},
      {{{"cmd", "bot"}, {"difficulty", "expert"}, {"playerId", "a"}, {"budget", "9"}},
       "Invalid argument: 'budget' must be a whole number from 1 to 10000000, got \"9\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ask(c.request), Json({{"error", c.error}})) << c.request;
  }
  EXPECT_EQ(protocol_.handle({{"cmd", "evaluate"}, {"playerId", "a"}}),
            Json({{"error", "Type error: 'state': required key is missing or null"}}));
}

}  // namespace
}  // namespace glimmora
