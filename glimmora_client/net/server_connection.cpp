// The client side of the server protocol. A malformed server message is logged and dropped after
// whatever it had already changed; everything published reaches listeners after the handling call
// has returned, in order.
#include "glimmora_client/net/server_connection.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <algorithm>

#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// A server message nests a few levels (a state, its cards, their costs). Copying or printing a
// value recurses once per level, so a message nested deeper is refused while it is read.
constexpr int kDeepestNesting = 32;

Json parseMessage(const std::string& text) {
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) {
      throw JsonTypeError("server message: nested deeper than " + std::to_string(kDeepestNesting) +
                          " levels");
    }
    return true;
  });
}

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

const Json* presentMember(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

ServerConnection::ServerConnection(QString serverUrl, ResumeTokenStore* tokens, QObject* parent)
    : QObject(parent),
      serverUrl_(std::move(serverUrl)),
      tokens_(tokens),
      turnDuration_(kDefaultTurnDuration) {}

ServerConnection::~ServerConnection() = default;

void ServerConnection::login() {
  loginName_ = "Guest";
  // A new id has no token to look up.
  send("login", Json{{"playerId", "p_" + std::to_string(QDateTime::currentMSecsSinceEpoch())},
                     {"name", "Guest"}});
}

void ServerConnection::loginWithId(const std::string& playerId, const std::string& name) {
  loginName_ = name;
  Json payload{{"playerId", playerId}, {"name", name}};
  if (tokens_ == nullptr) {
    return send("login", std::move(payload));
  }
  // The lookup may answer later; the login keeps its place in line meanwhile.
  qsizetype place = waiting_.size();
  pendingLogins_.push_back(place);
  QPointer<ServerConnection> self(this);
  tokens_->find(serverUrl_, playerId,
                [self, place, payload](std::optional<std::string> token) mutable {
                  if (!self || self->closed_) {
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

void ServerConnection::createRoom(int turnDuration) {
  send("create_room", Json{{"roomId", nullptr}, {"settings", {{"turnDuration", turnDuration}}}});
}

void ServerConnection::joinRoom(const std::string& roomId) {
  send("join_room", Json{{"roomId", roomId}});
}

void ServerConnection::startGame() {
  send("start_game", Json::object());
}

void ServerConnection::leaveRoom() {
  send("leave_room", Json::object());
  // The connection usually closes right after: what is written now reaches the server first.
  if (!closed_) {
    flush();
  }
}

void ServerConnection::sendAction(Json action) {
  send("game_action", Json{{"action", std::move(action)}});
}

void ServerConnection::close() {
  if (closed_) {
    return;
  }
  closed_ = true;
  waiting_.clear();
  pendingLogins_.clear();
  shutDown();
}

std::optional<SeatAddress> ServerConnection::seatAddress() const {
  if (!playerId_ || !roomId_) {
    return std::nullopt;
  }
  return SeatAddress{serverUrl_, *playerId_, playerName_, *roomId_};
}

void ServerConnection::send(const char* type, Json payload) {
  if (closed_) {
    return;
  }
  Json message = Json::object();
  message["type"] = type;
  message["payload"] = std::move(payload);
  sendText(qText(message.dump()));
}

void ServerConnection::sendText(const QString& text) {
  if (isOpen() && pendingLogins_.empty()) {
    write(text);
  } else {
    waiting_.append(text);
  }
}

void ServerConnection::flushWaiting() {
  if (!isOpen() || !pendingLogins_.empty()) {
    return;
  }
  for (const QString& text : std::exchange(waiting_, {})) {
    write(text);
  }
}

void ServerConnection::opened() {
  flushWaiting();
}

void ServerConnection::receive(const QString& text) {
  // A closing socket still hands on the frames it had read: the seat and the state a closed
  // connection reports stay those it had.
  if (closed_) {
    return;
  }
  try {
    Json message = parseMessage(text.toStdString());
    if (!message.is_object()) {
      throw JsonTypeError("server message: expected object, got " + jsonKindName(message));
    }
    Json type = message.contains("type") ? message["type"] : Json();
    const Json* given = presentMember(message, "data");
    Json data = given != nullptr ? *given : Json::object();

    if (type == "game_started" || type == "game_update") {
      readGame(data);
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

void ServerConnection::readGame(const Json& data) {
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
  publish([this, state = *state_] { emit stateReceived(state); });
  if (anyPlayers) {
    publishEvent(Json{{"type", "players_update"}, {"data", {{"players", *players}}}});
  }
}

void ServerConnection::keepResumeToken(Json& data) {
  if (!data.is_object()) {
    return;
  }
  auto token = data.find("resumeToken");
  if (token == data.end()) {
    return;
  }
  auto playerId = data.find("playerId");
  if (tokens_ != nullptr && token->is_string() && playerId != data.end() && playerId->is_string()) {
    tokens_->remember(serverUrl_, playerId->get<std::string>(), token->get<std::string>());
  }
  // A secret goes no further than the store.
  data.erase(token);
}

void ServerConnection::noteSeat(const Json& typeValue, const Json& data) {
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

void ServerConnection::failed(const QString& error) {
  publish([this, error] { emit connectionFailed(error); });
}

void ServerConnection::ended(const QString& reason, int closeCode) {
  if (closed_) {
    return;
  }
  publish([this, reason, closeCode] { emit connectionLost(reason, closeCode); });
}

void ServerConnection::publishEvent(Json event) {
  publish([this, event = std::move(event)] { emit eventReceived(event); });
}

void ServerConnection::publish(std::function<void()> emitSignal) {
  // Queued calls run in the order they were posted.
  QMetaObject::invokeMethod(
      this,
      [this, emitSignal = std::move(emitSignal)] {
        if (!closed_) {
          emitSignal();
        }
      },
      Qt::QueuedConnection);
}

}  // namespace glimmora
