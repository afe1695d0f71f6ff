// Server events are outside input: a field of the wrong kind is shown as its JSON text rather
// than trusted, and events of a connection the lobby has dropped are ignored.
#include "glimmora_client/ui/lobby/lobby_page_state.h"

#include "glimmora_client/ui/lobby/remote_lobby_connection.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr int kMessageMs = 4000;
constexpr int kDefaultTurnDuration = 45;

// A string member as it is; anything else as its JSON text ("null" when missing).
QString textMember(const Json& data, const char* key) {
  if (!data.is_object()) {
    return QStringLiteral("null");
  }
  auto it = data.find(key);
  if (it == data.end()) {
    return QStringLiteral("null");
  }
  return QString::fromStdString(it->is_string() ? it->get<std::string>() : it->dump());
}

}  // namespace

LobbyPageState::LobbyPageState(QObject* parent)
    : QObject(parent), factory_(&RemoteLobbyConnection::open) {}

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
  setStatus(QStringLiteral("Connecting..."));
  try {
    std::unique_ptr<LobbyConnection> made = factory_(serverAddress_);
    if (!made) {
      throw GameException("No connection could be made");
    }
    connection_ = made.release();
    connection_->setParent(this);
    connectionHandedOver_ = false;
    LobbyConnection* connection = connection_;
    connect(connection, &LobbyConnection::eventReceived, this, &LobbyPageState::handleEvent);
    connect(connection, &LobbyConnection::connectionFailed, this,
            [this, connection](const QString& error) { onConnectionFailed(connection, error); });
    if (identity_ != nullptr && identity_->hasIdentity()) {
      const PlayerIdentity& me = *identity_->identity();
      connection->loginWithId(me.uuid(), me.name());
    } else {
      connection->login();
    }
  } catch (const std::exception& error) {
    // Nothing half-made is kept, so "Connect to Server" works again.
    forgetConnection();
    setStatus(QStringLiteral("Invalid URL: ") + QString::fromStdString(errorText(error)));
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
    disconnect(connection_, nullptr, this, nullptr);
  }
}

void LobbyPageState::returnFromGame() {
  if (closed_ || connection_ == nullptr || !connectionHandedOver_) {
    return;
  }
  forgetConnection();
  isConnected_ = false;
  setStatus(QStringLiteral("Disconnected"));
}

void LobbyPageState::handleEvent(const Json& event) {
  if (closed_ || !event.is_object()) {
    return;
  }
  auto typeIt = event.find("type");
  if (typeIt == event.end() || !typeIt->is_string()) {
    return;
  }
  const std::string& type = typeIt->get_ref<const std::string&>();
  auto dataIt = event.find("data");
  Json data = dataIt != event.end() && dataIt->is_object() ? *dataIt : Json::object();

  if (type == "login_ack") {
    isConnected_ = true;
    setStatus(QStringLiteral("Connected as ") + textMember(data, "playerId"));
  } else if (type == "room_created") {
    roomId_ = textMember(data, "roomId");
    isHost_ = true;
    setStatus(QStringLiteral("Room Created: %1. Waiting for players...").arg(roomId_));
  } else if (type == "joined_room") {
    roomId_ = textMember(data, "roomId");
    isHost_ = false;
    setStatus(QStringLiteral("Joined Room: %1. Waiting for host...").arg(roomId_));
  } else if (type == "game_started") {
    if (connection_ != nullptr) {
      connectionHandedOver_ = true;
      emit gameRequested(connection_->repository());
    }
  } else if (type == "error") {
    emit message(textMember(data, "message"), MessageBar::Kind::Failure, kMessageMs);
  }
}

void LobbyPageState::onConnectionFailed(LobbyConnection* connection, const QString& error) {
  if (closed_ || connection != connection_) {
    return;
  }
  forgetConnection();
  isConnected_ = false;
  setStatus(QStringLiteral("Connection Error: ") + error);
}

void LobbyPageState::forgetConnection() {
  if (connection_ == nullptr) {
    return;
  }
  LobbyConnection* dropped = std::exchange(connection_, nullptr);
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
