// A lobby connection for tests: it records the requests and lets the test play the server's
// events and the connection's failure; its game repository is a fake that publishes nothing.
#pragma once

#include <string>
#include <vector>

#include "fake_game_repository.h"
#include "glimmora_client/ui/lobby/lobby_connection.h"

namespace glimmora {

class FakeLobbyConnection final : public LobbyConnection {
  Q_OBJECT

 public:
  IGameRepository* repository() override { return &gameRepository; }
  void login() override { requests.push_back("login"); }
  void loginWithId(const std::string& playerId, const std::string& name) override {
    requests.push_back("login " + playerId + " " + name);
  }
  void createRoom(int turnDuration) override {
    requests.push_back("create_room " + std::to_string(turnDuration));
  }
  void joinRoom(const std::string& roomId) override {
    requests.push_back("join_room [" + roomId + "]");
  }
  void startGame() override { requests.push_back("start_game"); }
  void leaveRoom() override { requests.push_back("leave_room"); }

  // As the server's message {"type": type, "data": data} arrives.
  void serverSends(const std::string& type, Json data = Json::object()) {
    emit eventReceived(Json{{"type", type}, {"data", std::move(data)}});
  }
  void fail(const QString& error) { emit connectionFailed(error); }

  FakeGameRepository gameRepository;
  std::vector<std::string> requests;
};

}  // namespace glimmora
