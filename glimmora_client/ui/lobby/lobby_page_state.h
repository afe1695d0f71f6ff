// The state behind the lobby: one connection to the game server at a time, the login, the room
// this client created or joined, and the hand-over of the connection to the game screen when the
// server starts the game. QML draws from its properties and calls its steps.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "glimmora_client/core/providers/gameplay_settings_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/net/server_connection.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/ui/game/models/keyed_list_model.h"
#include "glimmora_client/ui/lobby/room_roster.h"
#include "glimmora_client/ui/shell/message_bar.h"

namespace glimmora {

class LobbyPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(glimmora::IdentityCell* identity READ identity WRITE setIdentity NOTIFY inputsChanged)
  Q_PROPERTY(glimmora::GameplaySettingsNotifier* gameplaySettings READ gameplaySettings WRITE
                 setGameplaySettings NOTIFY inputsChanged)

  Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY changed)
  Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
  Q_PROPERTY(QString roomId READ roomId NOTIFY changed)
  Q_PROPERTY(bool hasRoom READ hasRoom NOTIFY changed)
  Q_PROPERTY(bool isHost READ isHost NOTIFY changed)
  Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
  // The room this client was in before its connection ended, offered to rejoin; empty when none.
  Q_PROPERTY(QString keptRoomId READ keptRoomId NOTIFY changed)
  // The room's members from the server's "room_update", in seat order.
  Q_PROPERTY(glimmora::KeyedListModelBase* members READ members CONSTANT)

 public:
  static constexpr const char* kDefaultServerAddress = "ws://localhost:8080";

  explicit LobbyPageState(QObject* parent = nullptr);
  ~LobbyPageState() override;

  // A seam for tests; the default connects to the real server.
  void setConnectionFactory(ServerConnectionFactory factory) { factory_ = std::move(factory); }

  // Makes the one connection and logs in; does nothing while a connection exists.
  Q_INVOKABLE void connectToServer();
  Q_INVOKABLE void createRoom();
  // Sends the text as it is, even when empty: the server judges room ids.
  Q_INVOKABLE void joinRoom(const QString& roomId);
  // "Rejoin room {id}": asks for the kept room again.
  Q_INVOKABLE void rejoinRoom();
  Q_INVOKABLE void startGame();
  // Stops reacting to the connection's events; the page is closing.
  Q_INVOKABLE void close();
  // The game screen opened for this lobby showed its game's end. The screen may have reached it
  // over a connection of its own, after the one it was handed had failed.
  Q_INVOKABLE void noteGameFinished();
  // The lobby is shown again after a game screen. That screen ended the connection it was handed,
  // so the lobby goes back to its connect view, keeping the room to rejoin unless its game has
  // finished, and "Connect to Server" works again.
  Q_INVOKABLE void returnFromGame();

  void handleEvent(const Json& event);

  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity);
  GameplaySettingsNotifier* gameplaySettings() const { return gameplaySettings_; }
  void setGameplaySettings(GameplaySettingsNotifier* settings);

  QString serverAddress() const { return serverAddress_; }
  void setServerAddress(const QString& address);
  QString statusText() const { return statusText_; }
  QString roomId() const { return roomId_; }
  bool hasRoom() const { return !roomId_.isNull(); }
  bool isHost() const { return isHost_; }
  bool isConnected() const { return isConnected_; }
  QString keptRoomId() const { return keptRoomId_; }
  KeyedListModel<RoomMemberRow>* members() { return &members_; }
  // The live connection, if any.
  ServerConnection* connection() const { return connection_; }

 signals:
  void inputsChanged();
  void changed();
  // For the window's message bar.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  // Open the game screen on this repository, with no seats of its own.
  void gameRequested(glimmora::IGameRepository* repository);

 private:
  void onConnectionFailed(ServerConnection* connection, const QString& error);
  // The connection has ended: the room, if any, is kept to rejoin on the next one.
  void leaveRoom(bool keepToRejoin);
  void onRoomUpdate(const Json& data);
  // Opens the game screen, unless the game it was started with has already finished.
  void onGameStarted(const Json& data);
  // Drops the live connection. One a game screen was given stays alive for that screen, which
  // disposes it; the others are deleted.
  void forgetConnection();
  void setStatus(const QString& text);

  ServerConnectionFactory factory_;
  QPointer<IdentityCell> identity_;
  QPointer<GameplaySettingsNotifier> gameplaySettings_;

  QString serverAddress_ = QString::fromLatin1(kDefaultServerAddress);
  QString statusText_;
  QString roomId_;
  bool isHost_ = false;
  bool isConnected_ = false;
  // The id the server acknowledged at login.
  QString playerId_;
  QString keptRoomId_;
  // A rejoin was asked for and not answered yet: a refusal means the kept room is gone.
  bool rejoining_ = false;
  KeyedListModel<RoomMemberRow> members_;
  bool closed_ = false;

  // A child of this state.
  ServerConnection* connection_ = nullptr;
  // The game screen's view of connection_, made with the first game started on it; its child.
  IGameRepository* game_ = nullptr;
  bool connectionHandedOver_ = false;
  // A game screen was opened and the lobby has not been shown again since.
  bool gameShown_ = false;
  bool gameFinished_ = false;
};

}  // namespace glimmora
