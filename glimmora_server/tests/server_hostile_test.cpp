// Hostile and broken clients: bad frames are answered, oversized frames, floods and silent
// connections are closed, and none of it reaches other players.
#include <boost/beast/websocket/rfc6455.hpp>

#include "glimmora_shared/models/game_state.h"
#include "server_fixture.h"

namespace glimmora::test {
namespace {

namespace websocket = boost::beast::websocket;

using ServerHostileTest = ServerFixture;

// Reads until the server closes; the close code it sent, if any.
std::optional<int> closeCodeOf(TestClient& client) {
  for (int i = 0; i < 100; ++i) {
    Received received = client.receiveAny();
    if (received.closed) {
      return received.closeCode;
    }
  }
  throw std::runtime_error("the server did not close the connection");
}

TEST_F(ServerHostileTest, MalformedMessagesAreAnsweredAndTheConnectionGoesOn) {
  auto client = connect();
  struct Case {
    std::string frame;
    std::string error;
  };
  const Case cases[] = {
      {"", "Invalid message: not valid JSON"},
      {"{\"type\":\"login\",", "Invalid message: not valid JSON"},
      {"\"login\"", "Invalid message: expected a JSON object with a string \"type\""},
      {"{\"type\":\"teleport\"}", "Unknown message type \"teleport\""},
      {"{\"type\":\"login\",\"payload\":{\"playerId\":[1],\"name\":\"x\"}}",
       "login needs a \"playerId\" of 1 to 64 visible ASCII characters without spaces"},
      {"{\"type\":\"create_room\",\"payload\":{}}", "Log in first"},
  };
  for (const Case& c : cases) {
    client->sendText(c.frame);
    EXPECT_EQ(client->expectError(), c.error) << c.frame;
  }
  client->sendBinary(std::string("\x00\xff\x10", 3));
  EXPECT_EQ(client->expectError(), "Only text messages are accepted");
  client->login("still-here");
}

// Text a client chose reaches error messages and log lines; none of it may stop the server.
TEST_F(ServerHostileTest, HostileTextIsAnsweredOrClosedWhileAnotherRoomPlays) {
  std::vector<std::unique_ptr<TestClient>> players;
  startGame(players, 2);
  const std::string a31(31, 'a');
  const std::string euro = "\xe2\x82\xac";
  auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
      out += text;
    }
    return out;
  };
  const std::string nameRule =
      "login needs a \"name\" text of at most 64 bytes without control characters";
  struct Case {
    std::string frame;
    // The error answered, or empty when the connection is closed with `closeCode`.
    std::string error;
    int closeCode = 0;
  };
  const Case cases[] = {
      // Cut at a byte count, this once ended the process.
      {"{\"type\":\"" + a31 + euro + "\"}", "Unknown message type \"" + a31 + "...\""},
      {"{\"type\":\"" + repeat(euro, 40) + "\"}",
       "Unknown message type \"" + repeat(euro, 10) + "...\""},
      {"{\"type\":\"\xf0\x9f\x92\x8e\xe2\x80\xae\\u0007\"}",
       "Unknown message type \"\xf0\x9f\x92\x8e??\""},
      {"{\"type\":\"\\ud800\"}", "Invalid message: not valid JSON"},
      {"{\"type\":\"login\",\"payload\":{\"playerId\":\"p" + euro + "\",\"name\":\"x\"}}",
       "login needs a \"playerId\" of 1 to 64 visible ASCII characters without spaces"},
      {"{\"type\":\"login\",\"payload\":{\"playerId\":\"x\",\"name\":\"" + repeat(euro, 22) +
           "\"}}",
       nameRule},
      {"{\"type\":\"login\",\"payload\":{\"playerId\":\"x\",\"name\":\"x\",\"resumeToken\":[]}}",
       "login \"resumeToken\" must be the text the server gave"},
      {"{\"type\":\"join_room\",\"payload\":{\"roomId\":\"" + repeat(euro, 8) + "\"}}",
       "Log in first"},
      // The WebSocket layer itself refuses text frames that are not UTF-8 (close 1007).
      {"{\"type\":\"\xe2\x82\"}", "", 1007},
      {"{\"type\":\"login\",\"payload\":{\"playerId\":\"x\",\"name\":\"\xff\"}}", "", 1007},
  };
  for (const Case& c : cases) {
    auto client = connect();
    client->sendText(c.frame);
    if (c.error.empty()) {
      EXPECT_EQ(closeCodeOf(*client), c.closeCode) << c.frame;
    } else {
      EXPECT_EQ(client->expectError(), c.error) << c.frame;
    }
    EXPECT_EQ(health(), 200) << c.frame;
  }

  // Logged in, the same text goes into room and game requests.
  auto guest = connect();
  guest->login("guest", repeat(euro, 21) + "x");
  guest->send("join_room", Json{{"roomId", repeat(euro, 8)}});
  EXPECT_EQ(guest->expectError(),
            "Room \"" + repeat(euro, 5) + "...\" not found: room ids are 8 letters and digits");
  players[0]->send("game_action", Json{{"action", {{"type", a31 + euro}, {"playerId", "p0"}}}});
  EXPECT_EQ(players[0]->expectError(), "Unsupported action type \"" + a31 + "...\"");

  // And the game in the other room goes on.
  players[0]->send("game_action", Json{{"action", {{"type", "pass"}, {"playerId", "p0"}}}});
  EXPECT_EQ(players[1]->expect("game_update")["state"]["turnIndex"], 1);
  EXPECT_FALSE(logContains("unexpected error"));
}

TEST_F(ServerHostileTest, AnOversizedMessageClosesTheConnection) {
  auto client = loggedIn("p1");
  client->sendText("{\"type\":\"login\",\"payload\":{\"name\":\"" + std::string(17 * 1024, 'x') +
                   "\"}}");
  EXPECT_EQ(closeCodeOf(*client), static_cast<int>(websocket::close_code::too_big));
}

TEST_F(ServerHostileTest, AFloodIsCutOffWithoutDisturbingAGameInAnotherRoom) {
  ServerLimits limits;
  limits.messageBurst = 5;
  limits.messagesPerSecond = 1;
  startServer(limits);
  std::vector<std::unique_ptr<TestClient>> players;
  startGame(players, 2);

  auto flooder = connect();
  try {
    for (int i = 0; i < 50; ++i) {
      flooder->sendText("{\"type\":\"noise\"}");
    }
  } catch (const std::runtime_error&) {
    // The server may already have closed while the flood was still being written.
  }
  EXPECT_EQ(closeCodeOf(*flooder), static_cast<int>(websocket::close_code::policy_error));

  players[0]->send("game_action", Json{{"action", {{"type", "pass"}, {"playerId", "p0"}}}});
  EXPECT_EQ(players[1]->expect("game_update")["state"]["turnIndex"], 1);
}

TEST_F(ServerHostileTest, PingsCountTowardTheMessageRate) {
  ServerLimits limits;
  limits.messageBurst = 5;
  limits.messagesPerSecond = 1;
  startServer(limits);
  auto pinger = loggedIn("p1");
  // The server may close before the last pings are written.
  for (int i = 0; i < 20 && pinger->ping(); ++i) {
  }
  EXPECT_EQ(closeCodeOf(*pinger), static_cast<int>(websocket::close_code::policy_error));
  EXPECT_TRUE(eventually([&] { return logContains("closed: message flood"); }));
}

TEST_F(ServerHostileTest, ConnectionsThatStaySilentAreClosed) {
  ServerLimits limits;
  limits.loginTimeout = 200ms;
  limits.idleTimeout = 400ms;
  startServer(limits);

  auto neverLogsIn = connect();
  EXPECT_EQ(closeCodeOf(*neverLogsIn), static_cast<int>(websocket::close_code::policy_error));

  // A peer that has gone without a word answers no pings; it must not hold its seat's
  // connection (and its player id) for ever. Reading only after the server gave up keeps this
  // client from answering the pings.
  auto halfOpen = loggedIn("p1");
  ASSERT_TRUE(eventually([&] { return logContains("closed: timed out"); }));
  EXPECT_NO_THROW(closeCodeOf(*halfOpen));
  reconnected("p1");
}

TEST_F(ServerHostileTest, QuietConnectionsThatAnswerPingsStayOpen) {
  ServerLimits limits;
  limits.idleTimeout = 400ms;
  startServer(limits);

  // Reading answers the server's pings: three idle timeouts pass without a message either way.
  auto quiet = loggedIn("p1");
  EXPECT_THROW(quiet->receiveAny(1200ms), std::runtime_error);
  EXPECT_FALSE(logContains("closed: timed out"));
}

TEST_F(ServerHostileTest, ConnectionsBeyondTheLimitsAreRefused) {
  // Over the server's limit, and over one host's: loopback counts like any host.
  for (bool perHost : {false, true}) {
    ServerLimits limits;
    (perHost ? limits.maxConnectionsPerHost : limits.maxConnections) = 2;
    startServer(limits);
    auto first = loggedIn("p1");
    auto second = loggedIn("p2");
    EXPECT_THROW(connect(), std::runtime_error);
    EXPECT_NE(health(), 200);
    EXPECT_TRUE(logContains(perHost ? "refused a connection from 127.0.0.1: 2 connections open "
                                      "from that host"
                                    : "refused a connection: 2 connections open"));
    second->close();
    EXPECT_TRUE(eventually([&] { return server_->openConnections() == 1; }));
    loggedIn("p3");
  }
}

TEST_F(ServerHostileTest, ShutdownClosesEveryConnectionAsARestart) {
  // These clients cannot answer the close while stop() runs on their thread, so the server
  // cuts them after the grace period; the close frame is in their buffers by then.
  ServerLimits limits;
  limits.shutdownGrace = 100ms;
  startServer(limits);
  std::vector<std::unique_ptr<TestClient>> players;
  startGame(players, 2);
  auto lobby = loggedIn("p9");
  createRoom(*lobby);
  server_->stop();
  for (auto& player : players) {
    EXPECT_EQ(closeCodeOf(*player), static_cast<int>(websocket::close_code::service_restart));
  }
  // Both rooms, their timers and their last handlers are gone before the io_context is.
  EXPECT_EQ(server_->liveRooms(), 0u);
}

}  // namespace
}  // namespace glimmora::test
