// Server events are outside input: a field of the wrong kind is shown as its JSON text rather
// than trusted, and events of a connection the lobby has dropped are ignored.
#include "glimmora_client/ui/lobby/lobby_page_state.h"

#include <QDebug>
#include <utility>

#include "glimmora_client/net/server_event.h"
#include "glimmora_client/net/websocket_connection.h"
#include "glimmora_client/repository/remote_game_repository.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr int kMessageMs = 4000;
constexpr int kDefaultTurnDuration = 45;

// A member as text ("null" when missing).
QString textMember(const Json& data, const char* key) {
  return memberText(data, key).value_or(QStringLiteral("null"));
}

}  // namespace

LobbyPageState::LobbyPageState(QObject* parent)
    : QObject(parent), factory_(&WebSocketConnection::open), statusText_(tr("Disconnected")) {}

LobbyPageState::~LobbyPageState() {
  close();
}

void LobbyPageState::setIdentity(IdentityCell* identity) {
  if (identity != identity_) {
    identity_ = identity;
    emit inputsChanged();
  }
}

void LobbyPageState::setGameplaySettings(GameplaySettingsNotifier* settings) {
  if (settings != gameplaySettings_) {
    gameplaySettings_ = settings;
    emit inputsChanged();
  }
}

void LobbyPageState::setServerAddress(const QString& address) {
  if (address != serverAddress_) {
    serverAddress_ = address;
    emit changed();
  }
}

void LobbyPageState::connectToServer() {
  if (connection_ != nullptr || closed_) {
    return;
  }
  setStatus(tr("Connecting..."));
  try {
    std::unique_ptr<ServerConnection> made = factory_(serverAddress_);
    if (!made) {
      throw GameException("No connection could be made");
    }
    connection_ = made.release();
    connection_->setParent(this);
    game_ = nullptr;
    connectionHandedOver_ = false;
    ServerConnection* connection = connection_;
    connect(connection, &ServerConnection::eventReceived, this, &LobbyPageState::handleEvent);
    // A server that goes away is no error to the transport: both ways of ending fail the lobby.
    auto fail = [this, connection](const QString& error) { onConnectionFailed(connection, error); };
    connect(connection, &ServerConnection::connectionFailed, this, fail);
    connect(connection, &ServerConnection::connectionLost, this,
            [fail](const QString& reason, int) { fail(reason); });
    if (identity_ != nullptr && identity_->hasIdentity()) {
      const PlayerIdentity& me = *identity_->identity();
      connection->loginWithId(me.uuid(), me.name());
    } else {
      connection->login();
    }
  } catch (const std::exception& error) {
    // Nothing half-made is kept, so "Connect to Server" works again.
    forgetConnection();
    qWarning().noquote() << "Lobby Error:" << QString::fromStdString(errorText(error));
    setStatus(tr("Invalid URL: %1. A server address starts with ws:// or wss://, as in "
                 "ws://localhost:8080")
                  .arg(serverAddress_));
  }
}

void LobbyPageState::createRoom() {
  if (connection_ != nullptr) {
    connection_->createRoom(gameplaySettings_ != nullptr ? gameplaySettings_->state().turnDuration()
                                                         : kDefaultTurnDuration);
  }
}

void LobbyPageState::joinRoom(const QString& roomId) {
  if (connection_ != nullptr) {
    connection_->joinRoom(roomId.toStdString());
  }
}

void LobbyPageState::rejoinRoom() {
  if (connection_ != nullptr && isConnected_ && !keptRoomId_.isEmpty()) {
    rejoining_ = true;
    connection_->joinRoom(keptRoomId_.toStdString());
  }
}

void LobbyPageState::startGame() {
  if (connection_ != nullptr) {
    connection_->startGame();
  }
}

void LobbyPageState::close() {
  if (closed_) {
    return;
  }
  closed_ = true;
  if (connection_ != nullptr) {
    // Leaving the lobby from a room whose game has not begun frees the seat for the others at
    // once; a dropped connection would keep it waiting for its player.
    if (hasRoom() && !gameShown_ && !connectionHandedOver_) {
      connection_->leaveRoom();
    }
    disconnect(connection_, nullptr, this, nullptr);
  }
}

void LobbyPageState::noteGameFinished() {
  gameFinished_ = gameShown_;
}

void LobbyPageState::returnFromGame() {
  if (closed_ || !std::exchange(gameShown_, false)) {
    return;
  }
  bool finished = std::exchange(gameFinished_, false);
  // A connection that failed during the game is gone already, with its room kept.
  if (connection_ != nullptr && connectionHandedOver_) {
    // Without a state nothing says the game is over.
    finished = finished ||
               (connection_->state() && connection_->state()->status() == GameStatus::finished);
    forgetConnection();
  }
  isConnected_ = false;
  leaveRoom(!finished);
  setStatus(tr("Disconnected"));
}

void LobbyPageState::handleEvent(const Json& event) {
  std::optional<ServerEvent> read = readServerEvent(event);
  if (closed_ || !read) {
    return;
  }
  const std::string& type = read->type;
  const Json& data = read->data;

  if (type == "login_ack") {
    isConnected_ = true;
    playerId_ = textMember(data, "playerId");
    setStatus(tr("Connected as %1").arg(playerId_));
  } else if (type == "room_created" || type == "joined_room") {
    roomId_ = textMember(data, "roomId");
    isHost_ = type == "room_created";
    keptRoomId_.clear();
    rejoining_ = false;
    members_.update({});
    setStatus(isHost_ ? tr("Room Created: %1. Waiting for players...").arg(roomId_)
                      : tr("Joined Room: %1. Waiting for host...").arg(roomId_));
  } else if (type == "room_update") {
    onRoomUpdate(data);
  } else if (type == "game_started") {
    onGameStarted(data);
  } else if (type == "error") {
    if (std::exchange(rejoining_, false)) {
      // The kept room refused: it is gone, or its game went on without this player.
      keptRoomId_.clear();
      emit changed();
    }
    emit message(textMember(data, "message"), MessageBar::Kind::Failure, kMessageMs);
  }
}

void LobbyPageState::onRoomUpdate(const Json& data) {
  std::optional<RoomRoster> roster = readRoomRoster(data, playerId_);
  if (!roster || !hasRoom() || roster->roomId != roomId_) {
    return;
  }
  members_.update(std::move(roster->members));
  bool host = !playerId_.isEmpty() && roster->hostId == playerId_;
  if (host == isHost_) {
    return;
  }
  isHost_ = host;
  if (host) {
    // The host before has left; the start is now this player's to give.
    setStatus(tr("You are now the host of room %1. Start when everyone is here.").arg(roomId_));
    emit message(tr("You are now the host"), MessageBar::Kind::Success, kMessageMs);
  } else {
    emit changed();
  }
}

void LobbyPageState::onGameStarted(const Json& data) {
  if (connection_ == nullptr) {
    return;
  }
  const Json* state = nullptr;
  for (const char* key : {"initialState", "state"}) {
    auto it = data.find(key);
    if (it != data.end() && it->is_object()) {
      state = &*it;
      break;
    }
  }
  auto status = state != nullptr ? state->find("status") : data.end();
  if (state != nullptr && status != state->end() && status->is_string() &&
      status->get_ref<const std::string&>() == "finished") {
    // A rejoined room whose game ended meanwhile: there is nothing left to play.
    QString room = roomId_;
    leaveRoom(false);
    setStatus(tr("The game in room %1 has finished").arg(room));
    return;
  }
  connectionHandedOver_ = true;
  gameShown_ = true;
  gameFinished_ = false;
  if (game_ == nullptr) {
    game_ = new RemoteGameRepository(*connection_, connection_);
  }
  emit gameRequested(game_);
}

void LobbyPageState::onConnectionFailed(ServerConnection* connection, const QString& error) {
  if (closed_ || connection != connection_) {
    return;
  }
  forgetConnection();
  isConnected_ = false;
  leaveRoom(true);
  setStatus(tr("Connection Error: %1").arg(error));
}

void LobbyPageState::leaveRoom(bool keepToRejoin) {
  if (!keepToRejoin) {
    keptRoomId_.clear();
  } else if (hasRoom()) {
    keptRoomId_ = roomId_;
  }
  roomId_ = QString();
  isHost_ = false;
  rejoining_ = false;
  members_.update({});
}

void LobbyPageState::forgetConnection() {
  if (connection_ == nullptr) {
    return;
  }
  ServerConnection* dropped = std::exchange(connection_, nullptr);
  game_ = nullptr;
  disconnect(dropped, nullptr, this, nullptr);
  if (!connectionHandedOver_) {
    // Possibly inside one of its own signals.
    dropped->deleteLater();
  }
  connectionHandedOver_ = false;
}

void LobbyPageState::setStatus(const QString& text) {
  statusText_ = text;
  emit changed();
}

}  // namespace glimmora
