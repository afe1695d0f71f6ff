// Everything runs on the user-interface thread. A connection given up is disconnected before it
// is released, so nothing it still reports reaches a later attempt.
#include "glimmora_client/net/seat_reconnector.h"

#include "glimmora_client/net/server_event.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// Refusals a later attempt can get past: the player id still held by the connection that dropped
// (the server has not seen it go yet), and a server on its way down or not ready.
bool isPassingRefusal(const QString& message) {
  return message.contains(QStringLiteral("is already connected")) ||
         message.contains(QStringLiteral("try again"));
}

QString errorMessage(const Json& data) {
  return memberText(data, "message")
      .value_or(QStringLiteral("The server refused without a reason"));
}

}  // namespace

SeatReconnector::SeatReconnector(SeatAddress seat, ServerConnectionFactory factory,
                                 ReconnectPolicy policy, QObject* parent)
    : QObject(parent), seat_(std::move(seat)), factory_(std::move(factory)), policy_(policy) {
  for (QTimer* timer : {&nextAttempt_, &attemptTimeout_, &giveUpTimer_}) {
    timer->setSingleShot(true);
  }
  connect(&nextAttempt_, &QTimer::timeout, this, &SeatReconnector::beginAttempt);
  connect(&attemptTimeout_, &QTimer::timeout, this,
          [this] { attemptFailed(QStringLiteral("The server did not answer in time")); });
  connect(&giveUpTimer_, &QTimer::timeout, this, [this] {
    giveUp(lastError_.isEmpty() ? QStringLiteral("The server could not be reached") : lastError_,
           false);
  });
}

SeatReconnector::~SeatReconnector() {
  stop();
}

void SeatReconnector::start() {
  stop();
  running_ = true;
  attempts_ = 0;
  lastError_.clear();
  sinceStart_.start();
  giveUpTimer_.start(policy_.giveUpAfter);
  scheduleNext();
}

void SeatReconnector::stop() {
  running_ = false;
  nextAttempt_.stop();
  attemptTimeout_.stop();
  giveUpTimer_.stop();
  dropAttempt();
}

void SeatReconnector::scheduleNext() {
  std::optional<std::chrono::milliseconds> delay =
      reconnectDelay(policy_, attempts_, std::chrono::milliseconds(sinceStart_.elapsed()));
  // Without another attempt the give-up timer ends the round.
  if (delay) {
    nextAttempt_.start(*delay);
  }
}

void SeatReconnector::beginAttempt() {
  if (!running_) {
    return;
  }
  emit attemptStarted(++attempts_);
  loggedIn_ = false;
  try {
    attempt_ = factory_(seat_.serverUrl);
    if (!attempt_) {
      throw GameException("No connection could be made");
    }
  } catch (const std::exception& error) {
    attempt_.reset();
    return attemptFailed(QString::fromStdString(errorText(error)));
  }
  ServerConnection* connection = attempt_.get();
  connect(connection, &ServerConnection::eventReceived, this, &SeatReconnector::onEvent);
  connect(connection, &ServerConnection::connectionFailed, this, &SeatReconnector::attemptFailed);
  attemptTimeout_.start(policy_.attemptTimeout);
  connection->loginWithId(seat_.playerId, seat_.name);
}

void SeatReconnector::onEvent(const Json& event) {
  std::optional<ServerEvent> read = readServerEvent(event);
  if (!attempt_ || !read) {
    return;
  }
  const std::string& type = read->type;
  const Json& data = read->data;
  if (type == "login_ack") {
    loggedIn_ = true;
    attempt_->joinRoom(seat_.roomId);
  } else if (type == "error") {
    QString message = errorMessage(data);
    if (isPassingRefusal(message)) {
      attemptFailed(message);
    } else {
      giveUp(message, true);
    }
  } else if (loggedIn_ && (type == "game_started" || type == "game_update")) {
    if (!attempt_->state()) {
      // A message without a state the connection could read: the game goes on without this one.
      return;
    }
    attemptTimeout_.stop();
    giveUpTimer_.stop();
    disconnect(attempt_.get(), nullptr, this, nullptr);
    found_ = std::move(attempt_);
    running_ = false;
    emit reconnected();
  }
}

void SeatReconnector::attemptFailed(const QString& why) {
  if (!running_) {
    return;
  }
  lastError_ = why;
  attemptTimeout_.stop();
  dropAttempt();
  scheduleNext();
}

void SeatReconnector::giveUp(const QString& message, bool refused) {
  if (!running_) {
    return;
  }
  stop();
  emit failed(message, refused);
}

void SeatReconnector::dropAttempt() {
  if (!attempt_) {
    return;
  }
  disconnect(attempt_.get(), nullptr, this, nullptr);
  attempt_->close();
  // Possibly inside one of its own signals.
  attempt_.release()->deleteLater();
}

}  // namespace glimmora
