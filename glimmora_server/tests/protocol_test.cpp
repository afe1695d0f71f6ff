// The strict readers of client messages, room ids, the command line and the rate limiter.
#include <gtest/gtest.h>

#include <set>

#include "glimmora_server/protocol.h"
#include "glimmora_server/rate_limiter.h"
#include "glimmora_server/room_id.h"
#include "glimmora_server/server_options.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

TEST(ParseClientMessage, RefusesWhatIsNotAnObjectWithAStringType) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"not json", "Invalid message: not valid JSON"},
      {"{\"type\": \"login\"", "Invalid message: not valid JSON"},
      {"[1, 2]", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"payload\": {}}", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"type\": 7}", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"type\": \"login\", \"payload\": [1]}", "Invalid message: \"payload\" must be an object"},
      {"{\"type\": \"login\", \"payload\": \"x\"}",
       "Invalid message: \"payload\" must be an object"},
  };
  for (const Case& c : cases) {
    try {
      parseClientMessage(c.text, 32);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ProtocolError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
}

TEST(ParseClientMessage, RefusesDeepNestingAndReadsAMissingPayloadAsEmpty) {
  std::string deep = "{\"type\": \"login\", \"payload\": {\"a\": " + std::string(100, '[') +
                     std::string(100, ']') + "}}";
  EXPECT_THROW(parseClientMessage(deep, 32), ProtocolError);

  ClientMessage start = parseClientMessage("{\"type\": \"start_game\"}", 32);
  EXPECT_EQ(start.type, "start_game");
  EXPECT_EQ(start.payload, Json::object());
  EXPECT_EQ(parseClientMessage("{\"type\": \"x\", \"payload\": null}", 32).payload, Json::object());
}

TEST(ReadLogin, AcceptsVisibleIdsAndPlainNames) {
  ServerLimits limits;
  LoginRequest login = readLogin(Json{{"playerId", "p_1700000000000"}, {"name", "Guest"}}, limits);
  EXPECT_EQ(login.playerId, "p_1700000000000");
  EXPECT_EQ(login.name, "Guest");
  EXPECT_EQ(readLogin(Json{{"playerId", "{4b1e-uuid}"}, {"name", "玩家"}}, limits).name, "玩家");

  const Json refused[] = {
      Json{{"name", "Guest"}},
      Json{{"playerId", ""}, {"name", "Guest"}},
      Json{{"playerId", "has space"}, {"name", "Guest"}},
      Json{{"playerId", std::string(65, 'x')}, {"name", "Guest"}},
      Json{{"playerId", 12}, {"name", "Guest"}},
      Json{{"playerId", "p1"}},
      Json{{"playerId", "p1"}, {"name", 5}},
      Json{{"playerId", "p1"}, {"name", "line\nbreak"}},
      Json{{"playerId", "p1"}, {"name", std::string(65, 'n')}},
  };
  for (const Json& payload : refused) {
    EXPECT_THROW(readLogin(payload, limits), ProtocolError) << payload.dump();
  }
}

TEST(ReadTurnDuration, DefaultsTo45AndRefusesAnythingButWholeSecondsInRange) {
  ServerLimits limits;
  EXPECT_EQ(readTurnDuration(Json::object(), limits), 45);
  EXPECT_EQ(readTurnDuration(Json{{"settings", Json::object()}}, limits), 45);
  EXPECT_EQ(
      readTurnDuration(Json{{"roomId", nullptr}, {"settings", {{"turnDuration", 90}}}}, limits),
      90);
  const Json refused[] = {
      0, -5, 3601, 1.5, "90", Json(18446744073709551615ull), Json(-9223372036854775807ll)};
  for (const Json& seconds : refused) {
    EXPECT_THROW(readTurnDuration(Json{{"settings", {{"turnDuration", seconds}}}}, limits),
                 ProtocolError)
        << seconds.dump();
  }
  EXPECT_THROW(readTurnDuration(Json{{"settings", 90}}, limits), ProtocolError);
}

TEST(RoomIds, AreEightUnambiguousCharactersAndReadBackAsTyped) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string id = newRoomId();
    ASSERT_EQ(id.size(), kRoomIdLength);
    EXPECT_EQ(id.find_first_not_of(kRoomIdAlphabet), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);

  EXPECT_EQ(normalizeRoomId("k7qf-3mzp"), "K7QF3MZP");
  EXPECT_EQ(normalizeRoomId(" K7QF 3MZP "), "K7QF3MZP");
  EXPECT_EQ(normalizeRoomId(""), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZ"), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZPX"), std::nullopt);
  EXPECT_EQ(normalizeRoomId("K7QF3MZ0"), std::nullopt);  // 0 is not in the alphabet

  EXPECT_EQ(readRoomIdToJoin(Json{{"roomId", "k7qf-3mzp"}}), "K7QF3MZP");
  EXPECT_THROW(readRoomIdToJoin(Json{{"roomId", 12345678}}), ProtocolError);
  EXPECT_THROW(readRoomIdToJoin(Json{{"roomId", ""}}), ProtocolError);
}

TEST(CommandLine, ReadsItsOptionsAndExplainsMistakes) {
  CommandLine defaults = parseCommandLine({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->host, "127.0.0.1");
  EXPECT_EQ(defaults.options->port, 8080);
  EXPECT_EQ(defaults.options->limits.messagesPerSecond, 20);
  EXPECT_EQ(defaults.options->limits.messageBurst, 40);

  CommandLine given = parseCommandLine({"--host", "0.0.0.0", "--port=9001", "--threads", "4"});
  ASSERT_TRUE(given.options);
  EXPECT_EQ(given.options->host, "0.0.0.0");
  EXPECT_EQ(given.options->port, 9001);
  EXPECT_EQ(given.options->threads, 4);

  CommandLine fast = parseCommandLine({"--message-rate", "500"});
  ASSERT_TRUE(fast.options);
  EXPECT_EQ(fast.options->limits.messagesPerSecond, 500);
  EXPECT_EQ(fast.options->limits.messageBurst, 1000);

  CommandLine help = parseCommandLine({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--port"), std::string::npos);

  for (const auto& wrong : std::vector<std::vector<std::string>>{{"--port", "70000"},
                                                                 {"--port", "80x"},
                                                                 {"--port"},
                                                                 {"--verbose"},
                                                                 {"--threads", "0"},
                                                                 {"--message-rate", "0"},
                                                                 {"--message-rate", "2.5"}}) {
    CommandLine result = parseCommandLine(wrong);
    EXPECT_FALSE(result.options) << wrong[0];
    EXPECT_EQ(result.exitCode, 2) << wrong[0];
  }
}

TEST(RateLimiter, AllowsABurstThenTheSteadyRate) {
  RateLimiter::Clock::time_point start = RateLimiter::Clock::now();
  RateLimiter limiter(3, 2, start);
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_FALSE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start + 500ms));
  EXPECT_FALSE(limiter.allow(start + 500ms));
  // A long pause refills only up to the burst.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limiter.allow(start + 60s));
  }
  EXPECT_FALSE(limiter.allow(start + 60s));
}

}  // namespace
}  // namespace glimmora
