// The one object through which the game screen reads and changes a running game, offline or
// online. New states are published with the stateReceived signal, always after the publishing
// call has returned, in order, and never replayed to listeners that connect later. Every
// repository publishes through the helpers here, which keep that rule.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/net/seat_address.h"
#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class IGameRepository : public QObject {
  Q_OBJECT
  // Known to QML as the type of the game screen's repository property, never made there.
  QML_ANONYMOUS

 public:
  using QObject::QObject;
  ~IGameRepository() override = default;

  // The latest state; throws GameException while there is none yet.
  virtual GameState currentState() const = 0;
  // Seconds a player has per turn.
  virtual int turnDuration() const = 0;
  // Starts the game for the given seats (the local game deals; the remote game does nothing).
  virtual void initialize(const std::vector<PlayerIdentity>& players) = 0;
  // Applies or submits one move. The local game draws the card the move needs itself; an engine
  // failure is thrown to the caller.
  virtual void applyAction(const Action& action) = 0;
  // Releases timers, streams and connections; nothing is published afterwards.
  virtual void dispose() = 0;
  // An online game's seat, once the server has acknowledged the login and the room; none for a
  // local game.
  virtual std::optional<SeatAddress> seatAddress() const { return std::nullopt; }

 signals:
  void stateReceived(const glimmora::GameState& state);
  // An online game's connection ended without dispose(): no further state will come on it.
  // closeCode is the code of the close frame the server sent, as the socket reports it.
  void connectionLost(const QString& reason, int closeCode);

 protected:
  // Publishes `state` on stateReceived, by publishSignal.
  void publishState(const GameState& state);
  // Runs `emitSignal` once the calling function has returned, after everything published before
  // it, and not at all once the repository is disposed, even when it was published before.
  void publishSignal(std::function<void()> emitSignal);
  // Ends publishing for good: the dispose() of a repository that publishes calls it.
  void markDisposed() { disposed_ = true; }
  bool isDisposed() const { return disposed_; }

 private:
  bool disposed_ = false;
};

}  // namespace glimmora
