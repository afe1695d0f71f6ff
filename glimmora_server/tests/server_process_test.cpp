// The real server process and its data file: a game survives the process being killed between
// two moves, and a SIGTERM drains the server within 5 s, after which the game goes on.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "glimmora_server/testing/child_server.h"
#include "server_test_client.h"
#include "temp_folder.h"

namespace glimmora::test {
namespace {

using glimmora::testing::ChildServer;

class ServerProcessTest : public ::testing::Test {
 protected:
  std::unique_ptr<ChildServer> start(const std::string& logName) {
    return std::make_unique<ChildServer>(
        GLIMMORA_SERVER_PROGRAM, std::vector<std::string>{"--port", "0", "--data", dataPath_},
        folder_.file(logName));
  }

  // Waits (bounded) for the line the server logs on restoring a room; returns it.
  std::string restoredLine(const std::string& logName) {
    for (int i = 0; i < 200; ++i) {
      std::ifstream log(folder_.file(logName));
      for (std::string line; std::getline(log, line);) {
        if (line.find("restored with") != std::string::npos) {
          return line;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
  }

  // Two players in a started game of 60 s turns; p0 has taken three gems.
  void playOneMove(std::uint16_t port) {
    for (int i = 0; i < 2; ++i) {
      clients_[i] = std::make_unique<TestClient>(port);
      tokens_[i] = clients_[i]->login("p" + std::to_string(i));
    }
    clients_[0]->send("create_room",
                      Json{{"roomId", nullptr}, {"settings", {{"turnDuration", 60}}}});
    roomId_ = clients_[0]->expect("room_created")["roomId"];
    clients_[1]->send("join_room", Json{{"roomId", roomId_}});
    clients_[1]->expect("joined_room");
    clients_[0]->send("start_game");
    for (auto& client : clients_) {
      client->expect("game_started");
    }
    act(0, {{"type", "take_gems"}, {"gems", {{"white", 1}, {"blue", 1}, {"green", 1}}}});
  }

  // Sends the seat's action and returns the state both players are then sent.
  Json act(int seat, Json action) {
    action["playerId"] = "p" + std::to_string(seat);
    clients_[seat]->send("game_action", Json{{"action", action}});
    Json state = clients_[0]->expect("game_update")["state"];
    EXPECT_EQ(clients_[1]->expect("game_update")["state"], state);
    return state;
  }

  // Both players come back with their tokens to the new process; returns the state each is
  // sent on joining.
  std::vector<Json> rejoin(std::uint16_t port) {
    std::vector<Json> states;
    for (int i = 0; i < 2; ++i) {
      clients_[i] = std::make_unique<TestClient>(port);
      tokens_[i] = clients_[i]->login("p" + std::to_string(i), "Tester", tokens_[i]);
      clients_[i]->send("join_room", Json{{"roomId", roomId_}});
      clients_[i]->expect("joined_room");
      states.push_back(clients_[i]->expect("game_started")["initialState"]);
    }
    return states;
  }

  TempFolder folder_;
  std::string dataPath_ = folder_.file("data/server.db");
  std::unique_ptr<TestClient> clients_[2];
  std::string tokens_[2];
  std::string roomId_;
};

TEST_F(ServerProcessTest, AKilledServerRestoresTheLastAcknowledgedMove) {
  auto server = start("first.log");
  playOneMove(server->port());
  Json acknowledged = act(1, {{"type", "pass"}});
  server->kill();

  server = start("second.log");
  EXPECT_NE(restoredLine("second.log"), "");
  // A stranger cannot take a restored seat.
  TestClient stranger(server->port());
  stranger.send("login", Json{{"playerId", "p0"}, {"name", "X"}});
  EXPECT_NE(stranger.expectError().find("holds a seat"), std::string::npos);
  for (const Json& state : rejoin(server->port())) {
    EXPECT_EQ(state, acknowledged);
  }
  // The game goes on from there, once.
  Json next = act(0, {{"type", "pass"}});
  EXPECT_EQ(next["turnIndex"], 1);
  EXPECT_EQ(next["playerStates"], acknowledged["playerStates"]);
}

TEST_F(ServerProcessTest, SigtermSavesTheTurnsTimeClosesWith1012AndExitsWithinFiveSeconds) {
  auto server = start("first.log");
  playOneMove(server->port());
  Json last = act(1, {{"type", "pass"}});

  // The clients do not answer the close while this thread waits: the server's worst case.
  auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(server->stop(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
  for (auto& client : clients_) {
    Received end = client->receiveAny();
    EXPECT_TRUE(end.closed);
    EXPECT_EQ(end.closeCode, 1012);
  }

  server = start("second.log");
  std::smatch left;
  std::string line = restoredLine("second.log");
  ASSERT_TRUE(std::regex_search(line, left, std::regex(R"((\d+) ms left of the turn)"))) << line;
  EXPECT_GT(std::stol(left[1]), 50'000);
  EXPECT_LT(std::stol(left[1]), 60'000);
  for (const Json& state : rejoin(server->port())) {
    EXPECT_EQ(state, last);
  }
  EXPECT_EQ(act(0, {{"type", "pass"}})["turnIndex"], 1);
}

// A store it cannot reach stops the start at once: exit status 2, and a line that says which
// store and why, with no password in it.
TEST(ServerStartTest, AStoreThatCannotBeReachedExitsWithStatus2AndSaysWhich) {
  TempFolder folder;
  std::string errors = folder.file("errors.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Port 1 of the loopback interface: nobody listens there.
  const char* url = "postgresql://glimmora@127.0.0.1:1/games";
  std::vector<std::string> args = {GLIMMORA_SERVER_PROGRAM, "--port", "0", "--store", url};
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  std::string secret = "PGPASSWORD=hunter2";
  char* environment[] = {secret.data(), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::string said = fileBytes(errors);
  EXPECT_NE(said.find(std::string("cannot use the PostgreSQL database ") + url + ": "),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("127.0.0.1"), std::string::npos) << said;
  EXPECT_EQ(said.find("hunter2"), std::string::npos) << said;
}

}  // namespace
}  // namespace glimmora::test
