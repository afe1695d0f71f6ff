// Games over the wire: a whole bot game, refused actions, time-outs and a dropped player's
// return.
#include "glimmora_shared/ai/bot_factory.h"
#include "server_fixture.h"

namespace glimmora::test {
namespace {

// Plays games through client connections and compares what the seats are sent. A test seats its
// clients with startGame, sends a game_action from one of them and reads the answers: an accepted
// action reaches every connected seat as a game_update, a refused one comes back to its sender as
// an error. Drops are seen through the server's log, so tests wait for a log line before relying
// on one. The room id and resume tokens are kept by the fixture and used to return to a seat.
class ServerGameTest : public ServerFixture {
 protected:
  // Three standard bots play a game to its end; every client must see the same states.
  void playABotGame();
};

// The braces build a one-key object: {"type":"pass"} becomes {"action":{"type":"pass"}}.
Json actionMessage(const Json& action) {
  return Json{{"action", action}};
}

TEST_F(ServerGameTest, BotsPlayAWholeGameAndEveryClientSeesTheSameStates) {
  for (int threads : {1, 2}) {
    SCOPED_TRACE(std::to_string(threads) + " server threads");
    startServer(ServerLimits{}, threads);
    playABotGame();
  }
}

void ServerGameTest::playABotGame() {
  // Taken before the game, so that a line left by an earlier game in the same test cannot satisfy
  // the last check.
  std::size_t finishedBefore = logCount("game finished");
  std::vector<std::unique_ptr<TestClient>> clients;
  Json started = startGame(clients, 3);
  GameState state = GameState::fromJson(started["initialState"]);
  std::vector<std::unique_ptr<BotBase>> bots;
  for (int seat = 0; seat < 3; ++seat) {
    // The ids p0 to p2 must match the seats' player ids, since a client may only act as itself.
    // The last argument is 7, 8 and 9, the same on every run.
    bots.push_back(BotFactory::createBot(BotDifficulty::standard, "p" + std::to_string(seat),
                                         static_cast<std::uint64_t>(seat) + 7));
  }
  std::vector<std::vector<Json>> seen(clients.size());
  int turns = 0;
  // Bounds a game that never ends: after 600 moves the test fails with turns at 601, and the
  // assertion below reports it.
  while (state.status() == GameStatus::playing && turns++ < 600) {
    auto seat = static_cast<std::size_t>(state.turnIndex());
    clients[seat]->send("game_action",
                        actionMessage(actionToJson(bots[seat]->computeNextMove(state))));
    // Reading one update from every client before the next move keeps the lists aligned, entry n
    // being move n for each seat.
    for (std::size_t i = 0; i < clients.size(); ++i) {
      seen[i].push_back(clients[i]->expect("game_update"));
    }
    // The bots decide from the state the server sent, so no second copy of the game can drift from
    // it.
    state = GameState::fromJson(seen[0].back()["state"]);
  }
  ASSERT_EQ(state.status(), GameStatus::finished) << "after " << turns << " turns";
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[0]);
  EXPECT_TRUE(eventually([&] { return logCount("game finished") > finishedBefore; }));
}

TEST_F(ServerGameTest, RefusedActionsChangeNothingForAnyone) {
  std::vector<std::unique_ptr<TestClient>> clients;
  GameState state = GameState::fromJson(startGame(clients, 2)["initialState"]);
  TestClient& p0 = *clients[0];
  TestClient& p1 = *clients[1];

  p1.send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p1"}}));
  EXPECT_EQ(p1.expectError(), "Not your turn");
  // It is p0's turn, so a turn check alone would let this through; the sender's identity has to be
  // compared too.
  p1.send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p0"}}));
  EXPECT_EQ(p1.expectError(), "You can only act as yourself: the action's playerId must be \"p1\"");
  p0.send("game_action",
          actionMessage({{"type", "take_gems"}, {"playerId", "p0"}, {"gems", {{"gold", 2}}}}));
  EXPECT_EQ(p0.expectError(), "Cannot take 2 gold");
  p0.send("game_action", Json{{"action", "pass"}});
  EXPECT_EQ(p0.expectError(), "game_action needs an \"action\" object");

  // The next update for both is the one that follows the legal move, from the dealt state.
  p0.send("game_action",
          actionMessage({{"type", "take_gems"}, {"playerId", "p0"}, {"gems", {{"red", 1}}}}));
  for (TestClient* client : {&p0, &p1}) {
    GameState next = GameState::fromJson(client->expect("game_update")["state"]);
    // One accepted move takes the turn from 0 to 1; a refused pass that counted as well would have
    // brought it back to 0.
    EXPECT_EQ(next.turnIndex(), 1);
    EXPECT_EQ(next.availableGems()[Gem::red], state.availableGems()[Gem::red] - 1);
    EXPECT_EQ(next.playerStates()[0].gems()[Gem::red], 1);
  }
}

// A turn that ran out is told as such, with whose it was; the next turn is a full one.
TEST_F(ServerGameTest, TheTurnTimerPassesTheTurn) {
  std::vector<std::unique_ptr<TestClient>> clients;
  // The last argument is the turn's length in seconds, seen below as 1000 ms. Nobody acts, so p0's
  // turn runs out.
  startGame(clients, 2, 1);
  for (auto& client : clients) {
    Json update = client->expect("game_update");
    EXPECT_EQ(update["state"]["turnIndex"], 1);
    EXPECT_EQ(update["players"].size(), 2u);
    EXPECT_EQ(update["timedOut"], "p0");
    EXPECT_EQ(update["turnEndsInMs"], 1000);
  }
  // This has to arrive within p1's own second, or the next update would report another time-out.
  clients[1]->send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p1"}}));
  for (auto& client : clients) {
    EXPECT_FALSE(client->expect("game_update").contains("timedOut"));
  }
}

TEST_F(ServerGameTest, ADroppedPlayerKeepsTheSeatAndGetsTheStateOnReturn) {
  std::vector<std::unique_ptr<TestClient>> clients;
  startGame(clients, 2);
  clients[1]->close();
  // Without this wait p0's pass could be handled before the drop, and no move would be made while
  // p1 is away.
  ASSERT_TRUE(eventually([&] { return logContains("\"p1\" dropped, seat kept"); }));

  clients[0]->send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p0"}}));
  Json latest = clients[0]->expect("game_update")["state"];

  auto back = reconnected("p1");
  back->send("join_room", Json{{"roomId", roomId_}});
  EXPECT_EQ(back->expect("joined_room")["roomId"], roomId_);
  Json resumed = back->expect("game_started");
  // On a return, initialState carries the current state, here after p0's pass, not the deal.
  EXPECT_EQ(resumed["initialState"], latest);
  EXPECT_EQ(resumed["settings"]["turnDuration"], 60);

  back->send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p1"}}));
  EXPECT_EQ(back->expect("game_update")["state"]["turnIndex"], 0);
  EXPECT_EQ(clients[0]->expect("game_update")["state"]["turnIndex"], 0);
}

TEST_F(ServerGameTest, ADroppedSeatIsTakenBackOnlyWithItsToken) {
  std::vector<std::unique_ptr<TestClient>> clients;
  startGame(clients, 2);
  // A copy, because the login that takes the seat back replaces this entry.
  const std::string first = tokens_["p1"];
  clients[1]->close();
  ASSERT_TRUE(eventually([&] { return logContains("\"p1\" dropped, seat kept"); }));

  const std::string refusal =
      "Player \"p1\" holds a seat in a room; only the player who took it can log in again, "
      "with the resume token the server gave at login";
  // No token, null, a wrong text and the real token without its first character: all get the same
  // refusal, which does not tell how close the attempt was.
  const Json attempts[] = {
      Json{{"playerId", "p1"}, {"name", "Impostor"}},
      Json{{"playerId", "p1"}, {"name", "Impostor"}, {"resumeToken", nullptr}},
      Json{{"playerId", "p1"}, {"name", "Impostor"}, {"resumeToken", std::string(64, '0')}},
      Json{{"playerId", "p1"}, {"name", "Impostor"}, {"resumeToken", first.substr(1)}},
  };
  for (const Json& attempt : attempts) {
    auto impostor = connect();
    impostor->send("login", attempt);
    EXPECT_EQ(impostor->expectError(), refusal) << attempt.dump();
    // The refused connection stays open but must not count as logged in.
    impostor->send("join_room", Json{{"roomId", roomId_}});
    EXPECT_EQ(impostor->expectError(), "Log in first");
  }

  // The attempts did not lock the player out; the login that takes the seat back gets a new
  // token, and the one it used is spent.
  auto back = reconnected("p1");
  const std::string second = tokens_["p1"];
  EXPECT_NE(second, first);
  back->send("join_room", Json{{"roomId", roomId_}});
  back->expect("joined_room");
  Json resumed = back->expect("game_started");
  // No one has moved yet, so this refusal shows that p1 is recognised in its seat without changing
  // the game.
  back->send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p1"}}));
  EXPECT_EQ(back->expectError(), "Not your turn");
  clients[0]->send("game_action", actionMessage({{"type", "pass"}, {"playerId", "p0"}}));
  Json seenByOther = clients[0]->expect("game_update");
  back->close();
  // The first drop's line is still in the log, so only a count of two shows that the second was
  // noticed.
  ASSERT_TRUE(eventually([&] { return logCount("\"p1\" dropped, seat kept") == 2; }));
  auto replay = connect();
  replay->send("login", Json{{"playerId", "p1"}, {"name", "Name of p1"}, {"resumeToken", first}});
  EXPECT_EQ(replay->expectError(), refusal);

  // A token is in no state, no other player's message and no log line.
  for (const std::string& token : {first, second}) {
    EXPECT_EQ(resumed.dump().find(token), std::string::npos);
    EXPECT_EQ(seenByOther.dump().find(token), std::string::npos);
    EXPECT_FALSE(logContains(token));
  }
}

}  // namespace
}  // namespace glimmora::test
