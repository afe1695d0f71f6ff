// A server on an ephemeral loopback port for each test, with its log kept for inspection, and
// helpers that bring clients into a room or a started game.
#pragma once

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "glimmora_server/game_server.h"
#include "server_test_client.h"

namespace glimmora::test {

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override { startServer(ServerLimits{}); }
  void TearDown() override {
    server_.reset();
    if (HasFailure()) {
      std::lock_guard lock(logMutex_);
      for (const std::string& line : log_) {
        std::cerr << "server: " << line << "\n";
      }
    }
  }

  // With one thread the connections and rooms run without strands (see strand.h). No data file
  // unless `dataPath` names one.
  void startServer(ServerLimits limits, int threads = 2, const std::string& dataPath = "") {
    server_.reset();
    ServerOptions options;
    options.port = 0;
    options.threads = threads;
    options.limits = limits;
    options.dataPath = dataPath;
    server_ = std::make_unique<GameServer>(options, [this](std::string_view line) {
      std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    });
    port_ = server_->start();
  }

  std::unique_ptr<TestClient> connect(const std::string& path = "/") {
    return std::make_unique<TestClient>(port_, path);
  }

  std::unique_ptr<TestClient> loggedIn(const std::string& playerId) {
    auto client = connect();
    tokens_[playerId] = client->login(playerId, "Name of " + playerId);
    return client;
  }

  // Logs in again with an id whose previous connection has just closed, with the resume token
  // of its last login: until the server has seen that close, the id is still taken and the
  // login is refused.
  std::unique_ptr<TestClient> reconnected(const std::string& playerId) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      auto client = connect();
      client->send("login", Json{{"playerId", playerId},
                                 {"name", "Name of " + playerId},
                                 {"resumeToken", tokens_[playerId]}});
      Json answer = client->receive();
      if (answer["type"] == "login_ack") {
        tokens_[playerId] = answer["data"]["resumeToken"].get<std::string>();
        return client;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the server kept refusing " + playerId);
  }

  // Logs in the host and creates a room; returns the room id.
  std::string createRoom(TestClient& host, int turnSeconds = 60) {
    host.send("create_room",
              Json{{"roomId", nullptr}, {"settings", Json{{"turnDuration", turnSeconds}}}});
    return host.expect("room_created")["roomId"].get<std::string>();
  }

  void join(TestClient& guest, const std::string& roomId) {
    guest.send("join_room", Json{{"roomId", roomId}});
    EXPECT_EQ(guest.expect("joined_room")["roomId"], roomId);
  }

  // Players "p0".."p{n-1}" in one room, started by p0; every client has read "game_started".
  // Returns the data of p0's "game_started".
  Json startGame(std::vector<std::unique_ptr<TestClient>>& clients, int players,
                 int turnSeconds = 60) {
    for (int i = 0; i < players; ++i) {
      clients.push_back(loggedIn("p" + std::to_string(i)));
    }
    roomId_ = createRoom(*clients[0], turnSeconds);
    for (int i = 1; i < players; ++i) {
      join(*clients[static_cast<std::size_t>(i)], roomId_);
    }
    clients[0]->send("start_game");
    Json started;
    for (auto& client : clients) {
      Json data = client->expect("game_started");
      if (started.is_null()) {
        started = data;
      }
    }
    return started;
  }

  // Polls (bounded) until the condition holds, for effects that have no message of their own.
  template <class Condition>
  bool eventually(Condition condition) {
    for (int i = 0; i < 500; ++i) {
      if (condition()) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }

  // The status of GET /health, or -1 when no answer comes.
  int health() {
    namespace beast = boost::beast;
    namespace http = beast::http;
    try {
      boost::asio::io_context io;
      beast::tcp_stream stream(io);
      stream.expires_after(std::chrono::seconds(10));
      stream.connect(
          boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port_));
      http::request<http::empty_body> request{http::verb::get, "/health", 11};
      request.set(http::field::host, "127.0.0.1");
      http::write(stream, request);
      beast::flat_buffer buffer;
      http::response<http::string_body> response;
      http::read(stream, buffer, response);
      return response.result_int();
    } catch (const std::exception&) {
      return -1;
    }
  }

  bool logContains(const std::string& text) { return logCount(text) > 0; }

  std::size_t logCount(const std::string& text) {
    std::lock_guard lock(logMutex_);
    return static_cast<std::size_t>(std::count_if(log_.begin(), log_.end(), [&](const auto& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  std::unique_ptr<GameServer> server_;
  std::uint16_t port_ = 0;
  std::string roomId_;
  // The resume token of each player id's latest login.
  std::map<std::string, std::string> tokens_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

}  // namespace glimmora::test
