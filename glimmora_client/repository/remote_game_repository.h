// An online game: one WebSocket connection to the game server. It sends the player's requests
// (login, rooms, start, actions) and turns the server's messages into states and events; the
// server holds the game, so no engine or pile runs here.
#pragma once

#include <QString>
#include <QStringList>
#include <QWebSocket>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/core/network/resume_token_store.h"
#include "glimmora_client/repository/game_repository.h"

namespace glimmora {

class RemoteGameRepository final : public IGameRepository {
  Q_OBJECT

 public:
  // Starts connecting to a ws:// or wss:// URL in the background (wss with ordinary certificate
  // verification). Throws GameException when the text is not such a URL. With `tokens`, a
  // login with a known player id carries the resume token the server last gave that id here,
  // and each token a login_ack brings is kept there (and taken out of the relayed event).
  explicit RemoteGameRepository(const QString& url, QObject* parent = nullptr,
                                ResumeTokenStore* tokens = nullptr);
  ~RemoteGameRepository() override;

  // The last state received; throws GameException before the first.
  GameState currentState() const override;
  // Seconds per turn from the server's settings; 45 until the server says otherwise.
  int turnDuration() const override { return turnDuration_; }
  // The server deals; nothing to do here.
  void initialize(const std::vector<PlayerIdentity>& players) override;
  // Sends "game_action"; the state changes only when the server's next state arrives.
  void applyAction(const Action& action) override;
  // Closes the connection; no state is published afterwards.
  void dispose() override;
  // The server address, the acknowledged player id with the name it logged in with, and the room
  // the server put it in.
  std::optional<SeatAddress> seatAddress() const override;

  // Anonymous login as "p_{millis}" named "Guest".
  void login();
  // {"playerId", "name"}, plus "resumeToken" when the token store knows one for the id.
  void loginWithId(const std::string& playerId, const std::string& name);
  void createRoom(int turnDuration);
  void joinRoom(const std::string& roomId);
  void startGame();
  void leaveRoom();

 signals:
  // Every message from the server as {"type", "data"}, plus the synthetic "players_update",
  // delivered after the handling call has returned, in order.
  void eventReceived(const glimmora::Json& event);
  // A connection error, on the same stream as the events.
  void eventError(const QString& error);

 private:
  // Writes {"type": type, "payload": payload}. Messages sent while the connection is still
  // opening wait for it, so a login right after construction is not lost.
  void send(const char* type, Json payload);
  void sendText(const QString& text);
  void flushWaiting();
  void onConnected();
  void onMessage(const QString& text);
  // Hands a login_ack's resume token to the store and takes it out of the event.
  void keepResumeToken(Json& data);
  // Notes the player id or room id an acknowledgement names.
  void noteSeat(const Json& type, const Json& data);
  void onSocketError(QAbstractSocket::SocketError error);
  void onDisconnected();
  void publishEvent(Json event);

  QWebSocket socket_;
  QString url_;
  ResumeTokenStore* tokens_;
  QStringList waiting_;
  // Logins waiting for their token lookup, by their place in waiting_: nothing behind them is
  // sent before they are.
  std::vector<qsizetype> pendingLogins_;
  // The name of the last login sent; the seat takes it once the server acknowledges the login.
  std::string loginName_;
  std::optional<std::string> playerId_;
  std::string playerName_;
  std::optional<std::string> roomId_;
  std::optional<GameState> state_;
  int turnDuration_ = 45;
};

}  // namespace glimmora
