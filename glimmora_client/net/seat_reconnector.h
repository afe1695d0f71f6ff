// Finds an online game's seat again after its connection dropped. Each attempt is a new
// connection to the same server that logs in with the same player id (the connection adds the
// resume token the server gave) and asks for the same room; the attempts follow the back-off of
// reconnect_schedule until the server sends the game's state, refuses, or the give-up time has
// passed.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "glimmora_client/net/reconnect_schedule.h"
#include "glimmora_client/net/server_connection.h"

namespace glimmora {

class SeatReconnector : public QObject {
  Q_OBJECT

 public:
  SeatReconnector(SeatAddress seat, ServerConnectionFactory factory, ReconnectPolicy policy,
                  QObject* parent = nullptr);
  ~SeatReconnector() override;

  // Starts a round of attempts; the give-up time counts from now.
  void start();
  // Drops the attempt under way; nothing is reported afterwards.
  void stop();
  bool isRunning() const { return running_; }
  // The connection that found the seat, once `reconnected` has been emitted; the caller owns it.
  std::unique_ptr<ServerConnection> takeConnection() { return std::move(found_); }

 signals:
  void attemptStarted(int attempt);
  // takeConnection() gives a connection seated in the room that holds the server's state of the
  // game.
  void reconnected();
  // No way back: `refused` when the server said no (the room gone, the token refused), otherwise
  // the give-up time has passed. `message` is the server's refusal or the last attempt's error.
  void failed(const QString& message, bool refused);

 private:
  void scheduleNext();
  void beginAttempt();
  void onEvent(const Json& event);
  void attemptFailed(const QString& why);
  void giveUp(const QString& message, bool refused);
  void dropAttempt();

  SeatAddress seat_;
  ServerConnectionFactory factory_;
  ReconnectPolicy policy_;
  QElapsedTimer sinceStart_;
  QTimer nextAttempt_;
  QTimer attemptTimeout_;
  QTimer giveUpTimer_;
  // The attempt under way; its login is acknowledged once `loggedIn_`.
  std::unique_ptr<ServerConnection> attempt_;
  bool loggedIn_ = false;
  std::unique_ptr<ServerConnection> found_;
  int attempts_ = 0;
  bool running_ = false;
  QString lastError_;
};

}  // namespace glimmora
