// The lobby's connection to the real game server: a RemoteGameRepository and its event stream.
#pragma once

#include "glimmora_client/repository/remote_game_repository.h"
#include "glimmora_client/ui/lobby/lobby_connection.h"

namespace glimmora {

class RemoteLobbyConnection final : public LobbyConnection {
  Q_OBJECT

 public:
  // Starts connecting; throws GameException for an address that is not a ws:// or wss:// URL.
  explicit RemoteLobbyConnection(const QString& url, QObject* parent = nullptr);

  IGameRepository* repository() override { return &repository_; }
  void login() override { repository_.login(); }
  void loginWithId(const std::string& playerId, const std::string& name) override {
    repository_.loginWithId(playerId, name);
  }
  void createRoom(int turnDuration) override { repository_.createRoom(turnDuration); }
  void joinRoom(const std::string& roomId) override { repository_.joinRoom(roomId); }
  void startGame() override { repository_.startGame(); }
  void leaveRoom() override { repository_.leaveRoom(); }

  // The default factory of the lobby.
  static std::unique_ptr<LobbyConnection> open(const QString& url);

 private:
  RemoteGameRepository repository_;
};

}  // namespace glimmora
