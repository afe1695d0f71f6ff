// What the lobby needs of a connection to the game server: the requests before a game, the event
// stream, and the game repository it hands to the game screen once the game starts. A game screen
// whose connection dropped finds its seat again through new connections of the same kind.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "glimmora_client/repository/game_repository.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class LobbyConnection : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~LobbyConnection() override = default;

  // The connection's game repository; the same object for the whole life of the connection.
  virtual IGameRepository* repository() = 0;
  // Anonymous login.
  virtual void login() = 0;
  virtual void loginWithId(const std::string& playerId, const std::string& name) = 0;
  virtual void createRoom(int turnDuration) = 0;
  virtual void joinRoom(const std::string& roomId) = 0;
  virtual void startGame() = 0;
  // Gives up the seat in the room before its game starts.
  virtual void leaveRoom() = 0;

 signals:
  // Every server message as {"type", "data"}, after the handling call has returned, in order.
  void eventReceived(const glimmora::Json& event);
  // The connection failed or ended; nothing more will arrive on it.
  void connectionFailed(const QString& error);
};

// Makes the connection for a server address; throws GameException when the address is unusable.
using LobbyConnectionFactory = std::function<std::unique_ptr<LobbyConnection>(const QString& url)>;

}  // namespace glimmora
