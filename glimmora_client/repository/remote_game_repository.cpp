// The connection publishes on the event loop already; its states and its loss are passed on as
// they come, and not once this repository is disposed.
#include "glimmora_client/repository/remote_game_repository.h"

#include "glimmora_shared/util/errors.h"

namespace glimmora {

RemoteGameRepository::RemoteGameRepository(ServerConnection& connection, QObject* parent)
    : IGameRepository(parent), connection_(&connection) {
  // Passing `this` as the context ends the subscription when the repository is destroyed, so the
  // lambda cannot run on a dead object; the same holds for the loss below.
  connect(&connection, &ServerConnection::stateReceived, this, [this](const GameState& state) {
    if (!isDisposed()) {
      emit stateReceived(state);
    }
  });
  connect(&connection, &ServerConnection::connectionLost, this,
          [this](const QString& reason, int closeCode) {
            if (!isDisposed()) {
              emit connectionLost(reason, closeCode);
            }
          });
}

GameState RemoteGameRepository::currentState() const {
  // The QPointer turns null once the connection is destroyed, so this throws then too, even if
  // states had arrived earlier.
  if (connection_ == nullptr || !connection_->state()) {
    throw GameException("Game state not yet received from server");
  }
  return *connection_->state();
}

int RemoteGameRepository::turnDuration() const {
  return connection_ != nullptr ? connection_->turnDuration()
                                : ServerConnection::kDefaultTurnDuration;
}

void RemoteGameRepository::initialize(const std::vector<PlayerIdentity>&) {}

void RemoteGameRepository::applyAction(const Action& action) {
  if (connection_ != nullptr) {
    // No rule is checked here and the held state stays as it is; with the connection gone the move
    // is dropped without an error.
    connection_->sendAction(actionToJson(action));
  }
}

std::optional<SeatAddress> RemoteGameRepository::seatAddress() const {
  return connection_ != nullptr ? connection_->seatAddress() : std::nullopt;
}

void RemoteGameRepository::dispose() {
  // Marked before closing, so that a loss signalled while `close()` runs already finds the
  // repository disposed and is not passed on.
  markDisposed();
  if (connection_ != nullptr) {
    connection_->close();
  }
}

}  // namespace glimmora
