// Everything runs on the user-interface thread.
#include "glimmora_client/ui/game/game_connection.h"

#include "glimmora_client/net/websocket_connection.h"
#include "glimmora_client/repository/remote_game_repository.h"

namespace glimmora {

namespace {

constexpr int kMessageMs = 4000;
constexpr int kReconnectedMs = 2000;
// Attempts a restarting server's players do not see: about three and a half seconds.
constexpr int kQuietAttempts = 3;

}  // namespace

GameConnection::GameConnection(const GameSource& source, QObject* parent)
    : QObject(parent), source_(source), factory_(&WebSocketConnection::open) {}

GameConnection::~GameConnection() {
  stop();
}

void GameConnection::watch(IGameRepository* repository) {
  disconnect(subscription_);
  subscription_ = connect(repository, &IGameRepository::connectionLost, this,
                          &GameConnection::onConnectionLost);
}

void GameConnection::stop() {
  stopped_ = true;
  reconnector_.reset();
  disconnect(subscription_);
}

void GameConnection::onConnectionLost(const QString& reason, int closeCode) {
  if (stopped_ || !isUp()) {
    return;
  }
  emit dropped();
  QString why = reason.isEmpty() ? tr("Connection closed") : reason;
  IGameRepository* repository = source_.repository();
  std::optional<SeatAddress> seat =
      repository != nullptr ? repository->seatAddress() : std::nullopt;
  // A finished game has nothing left to come back to; its victory screen is on its way.
  const std::optional<GameState>& state = source_.state();
  bool finished = state && state->status() == GameStatus::finished;
  if (!seat || finished) {
    return showConnectionLost(why, false);
  }
  quiet_ = closeCode == kServerRestartingCloseCode;
  startReconnecting(*seat);
}

void GameConnection::startReconnecting(const SeatAddress& seat) {
  reconnector_ = std::make_unique<SeatReconnector>(seat, factory_, policy_);
  connect(reconnector_.get(), &SeatReconnector::attemptStarted, this, [this](int attempt) {
    attempt_ = attempt;
    emit changed();
  });
  connect(reconnector_.get(), &SeatReconnector::reconnected, this, &GameConnection::onReconnected);
  connect(reconnector_.get(), &SeatReconnector::failed, this,
          [this](const QString& why, bool refused) { showConnectionLost(why, !refused); });
  attempt_ = 0;
  reason_.clear();
  canRetry_ = false;
  reconnector_->start();
  emit changed();
}

void GameConnection::onReconnected() {
  std::unique_ptr<ServerConnection> found = reconnector_->takeConnection();
  if (stopped_ || !found) {
    return;
  }
  // The connection found before this one has ended; its repository is no longer listened to.
  if (found_) {
    foundRepository_.release()->deleteLater();
    found_.release()->deleteLater();
  }
  found_ = std::move(found);
  foundRepository_ = std::make_unique<RemoteGameRepository>(*found_);
  // The reconnector has stopped; the attempts it took still tell whether the player was alarmed.
  bool quiet = quiet_ && attempt_ <= kQuietAttempts;
  attempt_ = 0;
  emit reconnected(foundRepository_.get());
  emit changed();
  if (!quiet) {
    emit message(tr("Reconnected"), MessageBar::Kind::Success, kReconnectedMs);
  }
}

void GameConnection::showConnectionLost(const QString& reason, bool canRetry) {
  reason_ = reason;
  canRetry_ = canRetry;
  attempt_ = 0;
  emit changed();
  emit message(tr("Connection lost: %1").arg(reason_), MessageBar::Kind::Failure, kMessageMs);
}

void GameConnection::retryConnection() {
  IGameRepository* repository = source_.repository();
  if (stopped_ || reason_.isEmpty() || !canRetry_ || repository == nullptr) {
    return;
  }
  if (std::optional<SeatAddress> seat = repository->seatAddress()) {
    quiet_ = false;
    startReconnecting(*seat);
  }
}

bool GameConnection::isQuietReconnect() const {
  return isReconnecting() && quiet_ && attempt_ <= kQuietAttempts;
}

}  // namespace glimmora
