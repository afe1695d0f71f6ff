// PostgreSQL stopped in the middle of a game: the move is refused with the message a full disk
// gives, nobody hears of it and the database holds the last move told; once PostgreSQL is back,
// the store reconnects by itself and the game goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "glimmora_server/room.h"
#include "glimmora_server/store/game_store.h"
#include "glimmora_server/store/postgres_room_store.h"
#include "glimmora_server/testing/in_process_server.h"
#include "postgres_test_database.h"

namespace glimmora::test {
namespace {

using testing::InProcessServer;
using testing::ScriptedSession;

std::string frame(const std::string& type, Json payload) {
  return Json{{"type", type}, {"payload", std::move(payload)}}.dump();
}

std::string pass(const std::string& playerId) {
  return frame("game_action", {{"action", {{"type", "pass"}, {"playerId", playerId}}}});
}

class PostgresOutageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testPostgres() || std::getenv("GLIMMORA_TEST_POSTGRES_CTL") == nullptr) {
      GTEST_SKIP() << kNoPostgres << " (and GLIMMORA_TEST_POSTGRES_CTL, to stop it)";
    }
    emptyDatabase(*testPostgres());
    store_ = std::make_unique<GameStore>(std::make_unique<PostgresRoomStore>(
        *testPostgres(), ServerLimits{}, [this](const std::string& line) {
          std::lock_guard lock(logMutex_);
          log_.push_back(line);
        }));
    server_ = std::make_unique<InProcessServer>(
        ServerLimits{}, [](std::string_view) {}, store_.get());
  }
  // As the server's shutdown does: the rooms save their games, the store closes before the
  // rooms' event loop goes, and what still waits for a save is dropped.
  void TearDown() override {
    if (server_) {
      std::vector<std::shared_ptr<Room>> rooms = server_->rooms().stopAndTakeAll();
      for (const std::shared_ptr<Room>& room : rooms) {
        room->shutdown([](bool) {});
      }
      for (int round = 0; round < 3; ++round) {
        server_->settle();
        store_->flush(std::chrono::seconds(10));
      }
      store_->close();
      for (const std::shared_ptr<Room>& room : rooms) {
        room->release();
      }
      server_->settle();
    }
    server_.reset();
    store_.reset();
    // PostgreSQL is running again for the tests after this one, whatever happened here.
    if (stopped_) {
      controlPostgres("start");
    }
  }

  // Sends and runs the server until `session` has an answer (the store answers on its own
  // thread), at most 10 s; returns the answers.
  std::vector<Json> exchange(ScriptedSession& session, const std::string& text) {
    EXPECT_TRUE(session.type(text));
    std::vector<Json> answers;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers.empty() && std::chrono::steady_clock::now() < deadline) {
      server_->settle();
      for (const std::string& message : session.takeReceived()) {
        answers.push_back(Json::parse(message));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // What else the same step sends arrives with the first.
    server_->settle();
    for (const std::string& message : session.takeReceived()) {
      answers.push_back(Json::parse(message));
    }
    EXPECT_FALSE(answers.empty()) << "no answer to " << text;
    return answers;
  }

  GameState kept() {
    GameStore reader(
        std::make_unique<PostgresRoomStore>(*testPostgres(), ServerLimits{}, [](auto&) {}));
    GameStore::Playing playing = reader.takePlaying();
    EXPECT_EQ(playing.rooms.size(), 1u);
    return playing.rooms.empty() ? GameState() : playing.rooms[0].state;
  }

  std::unique_ptr<GameStore> store_;
  std::unique_ptr<InProcessServer> server_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
  bool stopped_ = false;
};

TEST_F(PostgresOutageTest, MovesAreRefusedWhileItIsDownAndPlayGoesOnOnceItIsBack) {
  auto host = server_->connect();
  auto guest = server_->connect();
  exchange(*host, frame("login", {{"playerId", "p0"}, {"name", "Ann"}}));
  exchange(*guest, frame("login", {{"playerId", "p1"}, {"name", "Bo"}}));
  std::string roomId =
      exchange(*host, frame("create_room", {{"roomId", nullptr}}))[0]["data"]["roomId"];
  exchange(*guest, frame("join_room", {{"roomId", roomId}}));
  host->takeReceived();
  exchange(*host, frame("start_game", {}));
  guest->takeReceived();
  Json told = exchange(*host, pass("p0")).at(0)["data"]["state"];
  guest->takeReceived();

  ASSERT_TRUE(controlPostgres("stop"));
  stopped_ = true;
  std::vector<Json> refused = exchange(*guest, pass("p1"));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0]["data"]["message"],
            "The server could not save this move, so it was not played; try again");
  EXPECT_TRUE(host->takeReceived().empty());

  ASSERT_TRUE(controlPostgres("start"));
  stopped_ = false;
  EXPECT_EQ(kept(), GameState::fromJson(told));
  // The store reconnects within its back-off; until then the move is refused again.
  Json update;
  for (int attempt = 0; attempt < 100 && update.is_null(); ++attempt) {
    Json answer = exchange(*guest, pass("p1")).at(0);
    if (answer["type"] == "game_update") {
      update = answer;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ASSERT_FALSE(update.is_null());
  EXPECT_EQ(update["data"]["state"]["turnIndex"], 0);
  EXPECT_EQ(kept(), GameState::fromJson(update["data"]["state"]));
  std::lock_guard lock(logMutex_);
  ASSERT_GE(log_.size(), 2u);
  EXPECT_NE(log_.front().find("lost the connection to PostgreSQL"), std::string::npos);
  EXPECT_NE(log_.back().find("connected to PostgreSQL at"), std::string::npos);
}

}  // namespace
}  // namespace glimmora::test
