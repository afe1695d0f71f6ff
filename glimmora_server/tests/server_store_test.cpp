// The server with a data file: what it writes, and when it stops writing.
#include "glimmora_server/store/sqlite_database.h"
#include "server_fixture.h"
#include "temp_folder.h"

namespace glimmora::test {
namespace {

class ServerStoreTest : public ServerFixture {
 protected:
  void SetUp() override {}

  TempFolder folder_;
  std::string dataPath_ = folder_.file("server.db");
};

Json pass(const std::string& playerId) {
  return Json{{"action", Json{{"type", "pass"}, {"playerId", playerId}}}};
}

// Another process holds the file's write lock, so that every save waits for SQLite's busy
// timeout and then fails: a move, a returning player's token and the shutdown's own save queue
// up past the drain's deadline. The writer's late answers must not reach the stopped server.
TEST_F(ServerStoreTest, StopsCleanlyWhileTheDataFileIsLockedPastTheDrain) {
  startServer(ServerLimits{}, 2, dataPath_);
  std::vector<std::unique_ptr<TestClient>> clients;
  startGame(clients, 2);
  clients[1]->close();
  ASSERT_TRUE(eventually([&] { return logContains("\"p1\" dropped, seat kept"); }));

  auto locker = std::make_unique<SqliteDatabase>(dataPath_, false);
  locker->execute("BEGIN EXCLUSIVE");
  clients[0]->send("game_action", pass("p0"));
  auto back = connect();
  back->send("login", Json{{"playerId", "p1"}, {"name", "p1"}, {"resumeToken", tokens_["p1"]}});
  ASSERT_TRUE(eventually([&] { return logContains("with a resume token"); }));
  server_->stop();
  EXPECT_TRUE(logContains("1 of 1 games not saved at shutdown"));
  EXPECT_EQ(server_->liveRooms(), 0u);
  server_.reset();
  locker.reset();

  // The game is still in the file as it was last written, and comes back.
  startServer(ServerLimits{}, 2, dataPath_);
  EXPECT_EQ(server_->roomCount(), 1u);
}

// Games with nobody connected are saved at shutdown, and the log says so and nothing else.
TEST_F(ServerStoreTest, TheShutdownTellsWhichGamesWereSaved) {
  startServer(ServerLimits{}, 2, dataPath_);
  for (const char* room : {"a", "b"}) {
    auto host = loggedIn(std::string(room) + "0");
    auto guest = loggedIn(std::string(room) + "1");
    join(*guest, createRoom(*host));
    host->send("start_game");
    host->expect("game_started");
    guest->expect("game_started");
    host->close();
    guest->close();
  }
  ASSERT_TRUE(
      eventually([&] { return logCount("nobody connected: the turn's clock stops") == 2; }));
  server_->stop();
  EXPECT_TRUE(logContains("2 games saved at shutdown"));
  EXPECT_FALSE(logContains("not saved"));
}

// A started game that everybody left costs nothing until it is given up: its clock stops, so no
// time-out is played or written, and after the grace it is kept as abandoned and its room goes.
TEST_F(ServerStoreTest, AGameNobodyIsInIsNotWrittenAndIsAbandonedAfterItsGrace) {
  ServerLimits limits;
  limits.abandonedRoomTimeout = 2500ms;
  startServer(limits, 2, dataPath_);
  std::vector<std::unique_ptr<TestClient>> clients;
  startGame(clients, 2, 1);
  auto written = [&] {
    SqliteDatabase db(dataPath_, false);
    return db.queryText("SELECT status || record FROM rooms");
  };
  for (auto& client : clients) {
    client->close();
  }
  ASSERT_TRUE(eventually([&] { return logContains("nobody connected: the turn's clock stops"); }));
  std::string stopped = written();
  // Two turns' length and more: a running clock would have passed and saved two turns.
  std::this_thread::sleep_for(2200ms);
  EXPECT_EQ(written(), stopped);
  EXPECT_EQ(server_->roomCount(), 1u);
  ASSERT_TRUE(eventually([&] { return server_->roomCount() == 0; }));
  SqliteDatabase db(dataPath_, false);
  EXPECT_EQ(db.queryText("SELECT status FROM rooms"), "abandoned");
}

// The first player back starts the clock again, with the time the turn had left.
TEST_F(ServerStoreTest, TheClockGoesOnWhenAPlayerIsBack) {
  startServer(ServerLimits{}, 2, dataPath_);
  std::vector<std::unique_ptr<TestClient>> clients;
  startGame(clients, 2, 2);
  for (auto& client : clients) {
    client->close();
  }
  ASSERT_TRUE(eventually([&] { return logContains("nobody connected: the turn's clock stops"); }));
  auto back = reconnected("p1");
  back->send("join_room", Json{{"roomId", roomId_}});
  back->expect("joined_room");
  int turn = back->expect("game_started")["initialState"]["turnIndex"].get<int>();
  EXPECT_EQ(back->expect("game_update")["state"]["turnIndex"], (turn + 1) % 2);
}

}  // namespace
}  // namespace glimmora::test
