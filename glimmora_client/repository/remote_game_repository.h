// An online game: the game screen's view of a connection to the game server. The server holds the
// game, so no engine or pile runs here: the state is the connection's latest, and a move is sent.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "glimmora_client/net/server_connection.h"
#include "glimmora_client/repository/game_repository.h"

namespace glimmora {

class RemoteGameRepository final : public IGameRepository {
  Q_OBJECT

 public:
  // Publishes the states and the loss of `connection`, which must outlive it or be its parent.
  explicit RemoteGameRepository(ServerConnection& connection, QObject* parent = nullptr);

  // The last state received; throws GameException before the first.
  GameState currentState() const override;
  int turnDuration() const override;
  // The server deals; nothing to do here.
  void initialize(const std::vector<PlayerIdentity>& players) override;
  // Sends "game_action"; the state changes only when the server's next state arrives.
  void applyAction(const Action& action) override;
  // Closes the connection; no state is published afterwards.
  void dispose() override;
  std::optional<SeatAddress> seatAddress() const override;

 private:
  QPointer<ServerConnection> connection_;
};

}  // namespace glimmora
