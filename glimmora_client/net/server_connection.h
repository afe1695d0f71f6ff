// One connection to the game server, below both the lobby and the online game's repository: the
// requests (login, rooms, start, moves) with their send queue and the resume tokens, the server's
// messages read into the game's latest state and an event stream, and how the connection ended.
// The transport is a subclass's: a WebSocket in the program, a recorder in the tests.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/core/network/resume_token_store.h"
#include "glimmora_client/net/seat_address.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class ServerConnection : public QObject {
  Q_OBJECT

 public:
  // The seconds per turn of a game whose server has not said otherwise.
  static constexpr int kDefaultTurnDuration = 45;

  // With `tokens`, a login with a known player id carries the resume token the server last gave
  // that id at `serverUrl`, and each token a login_ack brings is kept there (and taken out of the
  // relayed event).
  ServerConnection(QString serverUrl, ResumeTokenStore* tokens, QObject* parent = nullptr);
  ~ServerConnection() override;

  const QString& serverUrl() const { return serverUrl_; }

  // Anonymous login as "p_{millis}" named "Guest".
  void login();
  // {"playerId", "name"}, plus "resumeToken" when the token store knows one for the id.
  void loginWithId(const std::string& playerId, const std::string& name);
  void createRoom(int turnDuration);
  void joinRoom(const std::string& roomId);
  void startGame();
  // Gives up the seat in the room before its game starts.
  void leaveRoom();
  // "game_action" with the move in its wire form.
  void sendAction(Json action);
  // Ends the connection: nothing is sent or published afterwards.
  void close();
  bool isClosed() const { return closed_; }

  // The acknowledged player id with the name it logged in with, and the room the server put it
  // in; none until both are known.
  std::optional<SeatAddress> seatAddress() const;
  // The last game state received; none before the first.
  const std::optional<GameState>& state() const { return state_; }
  // Seconds per turn from the server's settings; the default until the server says otherwise.
  int turnDuration() const { return turnDuration_; }

 signals:
  // A state message's state, published before the message's events.
  void stateReceived(const glimmora::GameState& state);
  // Every message from the server as {"type", "data"}, plus the synthetic "players_update" before
  // a state message that lists players.
  void eventReceived(const glimmora::Json& event);
  // The transport failed; the lobby shows it.
  void connectionFailed(const QString& error);
  // The connection ended without close(): nothing more will arrive on it. closeCode is the code
  // of the close frame the server sent, as the transport reports it.
  void connectionLost(const QString& reason, int closeCode);

 protected:
  // The transport. A frame written while it is not open waits here until it is.
  virtual bool isOpen() const = 0;
  virtual void write(const QString& text) = 0;
  // Hands what is written to the network now.
  virtual void flush() {}
  virtual void shutDown() = 0;

  // What the transport reports: opened, a frame from the server, a failure, the end.
  void opened();
  void receive(const QString& text);
  void failed(const QString& error);
  void ended(const QString& reason, int closeCode);

  // Runs `emitSignal` once the calling function has returned, after everything published before
  // it, and not at all once the connection is closed. A test's transport may deliver at once.
  virtual void publish(std::function<void()> emitSignal);

 private:
  void send(const char* type, Json payload);
  void sendText(const QString& text);
  void flushWaiting();
  // Reads a state message's state, turn duration and players, in that order; what was read
  // before a failure stays.
  void readGame(const Json& data);
  // Hands a login_ack's resume token to the store and takes it out of the event.
  void keepResumeToken(Json& data);
  // Notes the player id or room id an acknowledgement names.
  void noteSeat(const Json& type, const Json& data);
  void publishEvent(Json event);

  QString serverUrl_;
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
  int turnDuration_;
  bool closed_ = false;
};

// Makes the connection for a server address; throws GameException when the address is unusable.
using ServerConnectionFactory =
    std::function<std::unique_ptr<ServerConnection>(const QString& url)>;

}  // namespace glimmora
