// The game screen's connection part: what an online game does when its connection drops. It looks
// for the seat again through a SeatReconnector, says how that goes (the QML of the connection
// panel draws it alone), and hands the game screen the repository of the connection it found. A
// local game's repository never drops, so this part stays quiet there.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>

#include "glimmora_client/net/reconnect_schedule.h"
#include "glimmora_client/net/seat_reconnector.h"
#include "glimmora_client/net/server_connection.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/game_source.h"
#include "glimmora_client/ui/shell/message_bar.h"

namespace glimmora {

class GameConnection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The connection part of a game page")

  // Why an online game's connection ended for good; empty while it lives or is being found again.
  Q_PROPERTY(QString connectionLostReason READ connectionLostReason NOTIFY changed)
  // "Try again" is offered beside the lost connection: it was not the server's refusal.
  Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
  // An online game whose connection dropped looks for its seat again; moves wait meanwhile.
  Q_PROPERTY(bool isReconnecting READ isReconnecting NOTIFY changed)
  // The attempt under way, from 1; 0 before the first.
  Q_PROPERTY(int reconnectAttempt READ reconnectAttempt NOTIFY changed)
  // A restarting server's players are not alarmed by the first few attempts.
  Q_PROPERTY(bool isQuietReconnect READ isQuietReconnect NOTIFY changed)

 public:
  // The connections reconnect with the real server by default.
  explicit GameConnection(const GameSource& source, QObject* parent = nullptr);
  ~GameConnection() override;

  void setConnectionFactory(ServerConnectionFactory factory) { factory_ = std::move(factory); }
  void setReconnectPolicy(ReconnectPolicy policy) { policy_ = policy; }

  // Follows the end of the connection of `repository` (and no longer that of the one before).
  void watch(IGameRepository* repository);
  // Nothing is attempted or reported afterwards.
  void stop();
  // "Try again" on the lost-connection panel: a new round of attempts.
  Q_INVOKABLE void retryConnection();

  // The local player may move: the connection, if any, is up.
  bool isUp() const { return reason_.isEmpty() && !isReconnecting(); }
  QString connectionLostReason() const { return reason_; }
  bool canRetry() const { return canRetry_; }
  bool isReconnecting() const { return reconnector_ != nullptr && reconnector_->isRunning(); }
  int reconnectAttempt() const { return attempt_; }
  bool isQuietReconnect() const;

 signals:
  // Any of the properties; the game screen draws its board again, moves allowed or not.
  void changed();
  // The connection dropped: whatever was being sent is not coming back.
  void dropped();
  // The seat was found again: the game goes on over `repository`, kept by this part.
  void reconnected(glimmora::IGameRepository* repository);
  // For the window's message bar.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);

 private:
  void onConnectionLost(const QString& reason, int closeCode);
  void startReconnecting(const SeatAddress& seat);
  void onReconnected();
  void showConnectionLost(const QString& reason, bool canRetry);

  const GameSource& source_;
  ServerConnectionFactory factory_;
  ReconnectPolicy policy_;
  QMetaObject::Connection subscription_;
  std::unique_ptr<SeatReconnector> reconnector_;
  QString reason_;
  bool canRetry_ = false;
  int attempt_ = 0;
  bool quiet_ = false;
  bool stopped_ = false;
  // The connection a reconnection found, and the repository over it.
  std::unique_ptr<ServerConnection> found_;
  std::unique_ptr<IGameRepository> foundRepository_;
};

}  // namespace glimmora
