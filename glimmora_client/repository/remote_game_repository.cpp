// The client side of the server protocol. A malformed server message is logged and dropped after
// whatever it had already changed; a connection error goes to the log and the event stream.
#include "glimmora_client/repository/remote_game_repository.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QUrl>
#include <algorithm>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr int kDefaultTurnDuration = 45;

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

const Json* presentMember(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

RemoteGameRepository::RemoteGameRepository(const QString& url, QObject* parent,
                                           ResumeTokenStore* tokens)
    : IGameRepository(parent), url_(url), tokens_(tokens) {
  QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || (parsed.scheme() != "ws" && parsed.scheme() != "wss") ||
      parsed.host().isEmpty()) {
    throw GameException("Not a ws:// or wss:// server address: " + url.toStdString());
  }
  connect(&socket_, &QWebSocket::connected, this, &RemoteGameRepository::onConnected);
  connect(&socket_, &QWebSocket::textMessageReceived, this, &RemoteGameRepository::onMessage);
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &RemoteGameRepository::onSocketError);
  connect(&socket_, &QWebSocket::disconnected, this, &RemoteGameRepository::onDisconnected);
  socket_.open(parsed);
}

RemoteGameRepository::~RemoteGameRepository() {
  // Closing here would call back into a half-destroyed object.
  socket_.disconnect(this);
}

GameState RemoteGameRepository::currentState() const {
  if (!state_) {
    throw GameException("Game state not yet received from server");
  }
  return *state_;
}

void RemoteGameRepository::initialize(const std::vector<PlayerIdentity>&) {}

void RemoteGameRepository::applyAction(const Action& action) {
  send("game_action", Json{{"action", actionToJson(action)}});
}

void RemoteGameRepository::dispose() {
  markDisposed();
  waiting_.clear();
  pendingLogins_.clear();
  socket_.close();
}

std::optional<SeatAddress> RemoteGameRepository::seatAddress() const {
  if (!playerId_ || !roomId_) {
    return std::nullopt;
  }
  return SeatAddress{url_, *playerId_, playerName_, *roomId_};
}

void RemoteGameRepository::login() {
  loginName_ = "Guest";
  // A new id has no token to look up.
  send("login", Json{{"playerId", "p_" + std::to_string(QDateTime::currentMSecsSinceEpoch())},
                     {"name", "Guest"}});
}

void RemoteGameRepository::loginWithId(const std::string& playerId, const std::string& name) {
  loginName_ = name;
  Json payload{{"playerId", playerId}, {"name", name}};
  if (tokens_ == nullptr) {
    return send("login", std::move(payload));
  }
  // The lookup may answer later; the login keeps its place in line meanwhile.
  qsizetype place = waiting_.size();
  pendingLogins_.push_back(place);
  QPointer<RemoteGameRepository> self(this);
  tokens_->find(url_, playerId, [self, place, payload](std::optional<std::string> token) mutable {
    if (!self || self->isDisposed()) {
      return;
    }
    if (token) {
      payload["resumeToken"] = *token;
    }
    Json message{{"type", "login"}, {"payload", std::move(payload)}};
    auto& pending = self->pendingLogins_;
    pending.erase(std::find(pending.begin(), pending.end(), place));
    self->waiting_.insert(place, qText(message.dump()));
    // Later logins waiting behind this one now sit one place further back.
    for (qsizetype& later : pending) {
      if (later >= place) {
        ++later;
      }
    }
    self->flushWaiting();
  });
}

void RemoteGameRepository::createRoom(int turnDuration) {
  send("create_room", Json{{"roomId", nullptr}, {"settings", {{"turnDuration", turnDuration}}}});
}

void RemoteGameRepository::joinRoom(const std::string& roomId) {
  send("join_room", Json{{"roomId", roomId}});
}

void RemoteGameRepository::startGame() {
  send("start_game", Json::object());
}

void RemoteGameRepository::leaveRoom() {
  send("leave_room", Json::object());
  // The connection usually closes right after: what is written now reaches the server first.
  socket_.flush();
}

void RemoteGameRepository::send(const char* type, Json payload) {
  if (isDisposed()) {
    return;
  }
  Json message = Json::object();
  message["type"] = type;
  message["payload"] = std::move(payload);
  sendText(qText(message.dump()));
}

void RemoteGameRepository::sendText(const QString& text) {
  if (socket_.state() == QAbstractSocket::ConnectedState && pendingLogins_.empty()) {
    socket_.sendTextMessage(text);
  } else {
    waiting_.append(text);
  }
}

void RemoteGameRepository::flushWaiting() {
  if (socket_.state() != QAbstractSocket::ConnectedState || !pendingLogins_.empty()) {
    return;
  }
  for (const QString& text : std::exchange(waiting_, {})) {
    socket_.sendTextMessage(text);
  }
}

void RemoteGameRepository::onConnected() {
  flushWaiting();
}

void RemoteGameRepository::onMessage(const QString& text) {
  try {
    Json message = Json::parse(text.toStdString());
    if (!message.is_object()) {
      throw JsonTypeError("server message: expected object, got " + jsonKindName(message));
    }
    Json type = message.contains("type") ? message["type"] : Json();
    const Json* given = presentMember(message, "data");
    Json data = given != nullptr ? *given : Json::object();

    if (type == "game_started" || type == "game_update") {
      const Json* state = presentMember(asObject(data, "data"), "initialState");
      if (state == nullptr) {
        state = &requireMember(data, "state");
      }
      state_ = GameState::fromJson(asObject(*state, "state"));
      if (const Json* settings = presentMember(data, "settings")) {
        const Json* seconds = presentMember(asObject(*settings, "settings"), "turnDuration");
        turnDuration_ = seconds != nullptr ? asInt(*seconds, "turnDuration") : kDefaultTurnDuration;
      }
      const Json* players = presentMember(data, "players");
      bool anyPlayers = false;
      if (players != nullptr) {
        for (const Json& player : asArray(*players, "players")) {
          PlayerIdentity::fromJson(player);
          anyPlayers = true;
        }
      }
      // Listeners get the state, then the events of the same message.
      publishState(*state_);
      if (anyPlayers) {
        publishEvent(Json{{"type", "players_update"}, {"data", {{"players", *players}}}});
      }
    }
    if (type == "login_ack") {
      keepResumeToken(data);
    }
    noteSeat(type, data);
    publishEvent(Json{{"type", type}, {"data", data}});
    if (type == "error") {
      const Json* reason = presentMember(asObject(data, "data"), "message");
      QString shown = reason == nullptr     ? QStringLiteral("null")
                      : reason->is_string() ? qText(reason->get<std::string>())
                                            : qText(reason->dump());
      qWarning().noquote() << "Server Error: " + shown;
    }
  } catch (const std::exception& error) {
    qWarning().noquote() << "Parse Error: " + qText(errorText(error));
  }
}

void RemoteGameRepository::keepResumeToken(Json& data) {
  if (!data.is_object()) {
    return;
  }
  auto token = data.find("resumeToken");
  if (token == data.end()) {
    return;
  }
  auto playerId = data.find("playerId");
  if (tokens_ != nullptr && token->is_string() && playerId != data.end() && playerId->is_string()) {
    tokens_->remember(url_, playerId->get<std::string>(), token->get<std::string>());
  }
  // A secret goes no further than the store.
  data.erase(token);
}

void RemoteGameRepository::noteSeat(const Json& typeValue, const Json& data) {
  if (!typeValue.is_string() || !data.is_object()) {
    return;
  }
  const std::string& type = typeValue.get_ref<const std::string&>();
  const char* key = type == "login_ack"                               ? "playerId"
                    : type == "room_created" || type == "joined_room" ? "roomId"
                                                                      : nullptr;
  if (key == nullptr) {
    return;
  }
  auto value = data.find(key);
  if (value == data.end() || !value->is_string()) {
    return;
  }
  if (type == "login_ack") {
    playerId_ = value->get<std::string>();
    playerName_ = loginName_;
  } else {
    roomId_ = value->get<std::string>();
  }
}

void RemoteGameRepository::onSocketError(QAbstractSocket::SocketError kind) {
  // Qt reports a peer that hangs up as an error too; that is the connection ending ("WS Closed",
  // from the disconnected signal), not a failure to report.
  if (kind == QAbstractSocket::RemoteHostClosedError) {
    return;
  }
  QString error = socket_.errorString();
  qWarning().noquote() << "WS Error: " + error;
  publishSignal([this, error] { emit eventError(error); });
}

void RemoteGameRepository::onDisconnected() {
  qWarning().noquote() << "WS Closed";
  if (isDisposed()) {
    return;
  }
  // A game screen would otherwise wait for states that can no longer arrive.
  QString reason = socket_.closeReason();
  int closeCode = socket_.closeCode();
  // Qt's WebSocket takes the close codes from 1012 (service restart) to 1015 for a protocol
  // error, reported as 1002 with a reason of its own and the code lost. Of those, the game server
  // sends 1012 only, when it restarts.
  if (closeCode == QWebSocketProtocol::CloseCodeProtocolError &&
      reason.startsWith(QStringLiteral("Invalid close code"))) {
    closeCode = kServerRestartingCloseCode;
    reason = QStringLiteral("The server is restarting");
  }
  if (reason.isEmpty()) {
    reason = socket_.error() == QAbstractSocket::UnknownSocketError ||
                     socket_.error() == QAbstractSocket::RemoteHostClosedError
                 ? QStringLiteral("The server closed the connection")
                 : socket_.errorString();
  }
  publishSignal([this, reason, closeCode] { emit connectionLost(reason, closeCode); });
}

void RemoteGameRepository::publishEvent(Json event) {
  publishSignal([this, event = std::move(event)] { emit eventReceived(event); });
}

}  // namespace glimmora
