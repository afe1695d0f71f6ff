// The lobby's state over fake connections: the status line through connect, login, room and
// failure, one connection per connect, the room box, and the hand-over to the game screen.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <vector>

#include "fake_lobby_connection.h"
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/lobby/lobby_page_state.h"
#include "glimmora_shared/util/errors.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

class LobbyFixture {
 public:
  LobbyFixture() {
    lobby.setConnectionFactory([this](const QString& url) -> std::unique_ptr<LobbyConnection> {
      urls.push_back(url);
      if (url.startsWith("bad")) {
        throw GameException("Not a ws:// or wss:// server address: " + url.toStdString());
      }
      auto connection = std::make_unique<FakeLobbyConnection>();
      connections.push_back(connection.get());
      return connection;
    });
  }

  FakeLobbyConnection& last() { return *connections.back(); }
  // The connection made, logged in as `playerId`.
  FakeLobbyConnection& connected(const std::string& playerId = "p1") {
    lobby.connectToServer();
    last().serverSends("login_ack", {{"playerId", playerId}});
    return last();
  }

  LobbyPageState lobby;
  std::vector<QString> urls;
  std::vector<FakeLobbyConnection*> connections;
  QSignalSpy messages{&lobby, &LobbyPageState::message};
  QSignalSpy gameRequests{&lobby, &LobbyPageState::gameRequested};
};

TEST(LobbyPageState, OpensDisconnectedOnTheLocalServer) {
  LobbyPageState lobby;
  EXPECT_EQ(lobby.statusText(), "Disconnected");
  EXPECT_EQ(lobby.serverAddress(), "ws://localhost:8080");
  EXPECT_FALSE(lobby.isConnected());
  EXPECT_FALSE(lobby.hasRoom());
  EXPECT_FALSE(lobby.isHost());
}

TEST(LobbyPageState, StatusFollowsConnectLoginAndRoom) {
  LobbyFixture f;
  f.lobby.setServerAddress("ws://10.0.0.7:9000");
  f.lobby.connectToServer();
  EXPECT_EQ(f.lobby.statusText(), "Connecting...");
  EXPECT_FALSE(f.lobby.isConnected());
  ASSERT_EQ(f.urls, std::vector<QString>{"ws://10.0.0.7:9000"});

  f.last().serverSends("login_ack", {{"playerId", "p_42"}});
  EXPECT_EQ(f.lobby.statusText(), "Connected as p_42");
  EXPECT_TRUE(f.lobby.isConnected());
  EXPECT_FALSE(f.lobby.hasRoom());

  f.last().serverSends("room_created", {{"roomId", "ABC123"}});
  EXPECT_EQ(f.lobby.statusText(), "Room Created: ABC123. Waiting for players...");
  EXPECT_TRUE(f.lobby.hasRoom());
  EXPECT_EQ(f.lobby.roomId(), "ABC123");
  EXPECT_TRUE(f.lobby.isHost());

  f.last().serverSends("joined_room", {{"roomId", "XYZ"}});
  EXPECT_EQ(f.lobby.statusText(), "Joined Room: XYZ. Waiting for host...");
  EXPECT_EQ(f.lobby.roomId(), "XYZ");
  EXPECT_FALSE(f.lobby.isHost());

  // Neither state updates nor unknown events touch the lobby.
  f.last().serverSends("game_update", {{"state", nullptr}});
  f.last().serverSends("players_update", {{"players", Json::array()}});
  EXPECT_EQ(f.lobby.statusText(), "Joined Room: XYZ. Waiting for host...");
  EXPECT_EQ(f.messages.count(), 0);
  EXPECT_EQ(f.gameRequests.count(), 0);
}

TEST(LobbyPageState, ConnectingTwiceMakesOneConnectionAndSendsOneLogin) {
  LobbyFixture f;
  f.lobby.connectToServer();
  f.lobby.connectToServer();
  ASSERT_EQ(f.connections.size(), 1u);
  EXPECT_EQ(f.last().requests, std::vector<std::string>{"login"});
  // Nor once connected.
  f.last().serverSends("login_ack", {{"playerId", "p1"}});
  f.lobby.connectToServer();
  EXPECT_EQ(f.connections.size(), 1u);
  EXPECT_EQ(f.lobby.statusText(), "Connected as p1");
}

TEST(LobbyPageState, LogsInWithTheStoredIdentityOrAnonymously) {
  LobbyFixture anonymous;
  IdentityCell empty;
  anonymous.lobby.setIdentity(&empty);
  anonymous.lobby.connectToServer();
  EXPECT_EQ(anonymous.last().requests, std::vector<std::string>{"login"});

  LobbyFixture known;
  IdentityCell identity;
  identity.setIdentity(PlayerIdentity("uuid-7", "Ada", "avatar_1"));
  known.lobby.setIdentity(&identity);
  known.lobby.connectToServer();
  EXPECT_EQ(known.last().requests, std::vector<std::string>{"login uuid-7 Ada"});
}

TEST(LobbyPageState, RoomRequestsCarryTheTurnDurationAndTheTypedId) {
  ProviderContainer container{std::make_shared<MemoryPreferencesStore>()};
  container.gameplaySettingsProvider()->setTurnDuration(90);
  LobbyFixture f;
  f.lobby.setGameplaySettings(container.gameplaySettingsProvider());
  FakeLobbyConnection& connection = f.connected();
  f.lobby.createRoom();
  f.lobby.joinRoom("");
  f.lobby.joinRoom(" r 1 ");
  f.lobby.startGame();
  EXPECT_EQ(connection.requests,
            (std::vector<std::string>{"login", "create_room 90", "join_room []",
                                      "join_room [ r 1 ]", "start_game"}));
}

TEST(LobbyPageState, AnUnusableAddressIsReportedAndConnectWorksAgain) {
  LobbyFixture f;
  f.lobby.setServerAddress("bad address");
  f.lobby.connectToServer();
  EXPECT_EQ(f.lobby.statusText(),
            "Invalid URL: Exception: Not a ws:// or wss:// server address: bad address");
  EXPECT_EQ(f.lobby.connection(), nullptr);

  f.lobby.setServerAddress("ws://127.0.0.1:1");
  f.lobby.connectToServer();
  EXPECT_EQ(f.urls.size(), 2u);
  EXPECT_EQ(f.lobby.statusText(), "Connecting...");
  EXPECT_EQ(f.last().requests, std::vector<std::string>{"login"});
}

TEST(LobbyPageState, TheRealConnectionRefusesATextThatIsNoServerAddress) {
  LobbyPageState lobby;
  lobby.setServerAddress("http://localhost:8080");
  lobby.connectToServer();
  EXPECT_TRUE(lobby.statusText().startsWith("Invalid URL: Exception: "))
      << lobby.statusText().toStdString();
  EXPECT_EQ(lobby.connection(), nullptr);
}

TEST(LobbyPageState, AConnectionErrorReturnsToTheConnectViewKeepingTheRoom) {
  LobbyFixture f;
  FakeLobbyConnection& first = f.connected();
  first.serverSends("room_created", {{"roomId", "R1"}});
  first.fail("Connection refused");
  EXPECT_EQ(f.lobby.statusText(), "Connection Error: Connection refused");
  EXPECT_FALSE(f.lobby.isConnected());
  EXPECT_EQ(f.lobby.connection(), nullptr);
  EXPECT_EQ(f.lobby.roomId(), "R1");
  EXPECT_TRUE(f.lobby.isHost());

  // The dropped connection is heard no more.
  first.serverSends("login_ack", {{"playerId", "ghost"}});
  EXPECT_FALSE(f.lobby.isConnected());

  // A new login shows the old room's box again.
  FakeLobbyConnection& second = f.connected("p2");
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.requests, std::vector<std::string>{"login"});
  EXPECT_TRUE(f.lobby.isConnected());
  EXPECT_TRUE(f.lobby.hasRoom());
  EXPECT_TRUE(f.lobby.isHost());
  EXPECT_EQ(f.lobby.statusText(), "Connected as p2");
}

TEST(LobbyPageState, ServerErrorsGoToTheMessageBarAndChangeNothing) {
  LobbyFixture f;
  f.connected().serverSends("error", {{"message", "Room ZZZ not found"}});
  f.last().serverSends("error", {{"message", 7}});
  ASSERT_EQ(f.messages.count(), 2);
  EXPECT_EQ(f.messages[0][0].toString(), "Room ZZZ not found");
  EXPECT_EQ(f.messages[0][1].value<MessageBar::Kind>(), MessageBar::Kind::Failure);
  EXPECT_EQ(f.messages[1][0].toString(), "7");
  EXPECT_EQ(f.lobby.statusText(), "Connected as p1");
  EXPECT_FALSE(f.lobby.hasRoom());
}

TEST(LobbyPageState, HostileEventFieldsAreShownAsTextNotTrusted) {
  LobbyFixture f;
  FakeLobbyConnection& connection = f.connected();
  connection.serverSends("room_created", {{"roomId", Json::array({1, 2})}});
  EXPECT_EQ(f.lobby.roomId(), "[1,2]");
  emit connection.eventReceived(Json{{"type", "joined_room"}, {"data", "not an object"}});
  EXPECT_EQ(f.lobby.roomId(), "null");
  emit connection.eventReceived(Json::array());
  emit connection.eventReceived(Json{{"type", 5}});
  EXPECT_EQ(f.lobby.statusText(), "Joined Room: null. Waiting for host...");
}

TEST(LobbyPageState, EachGameStartOpensOneGameScreenOnTheSameRepository) {
  LobbyFixture f;
  FakeLobbyConnection& connection = f.connected();
  connection.serverSends("joined_room", {{"roomId", "R"}});
  connection.serverSends("game_started", {{"initialState", Json::object()}});
  ASSERT_EQ(f.gameRequests.count(), 1);
  EXPECT_EQ(f.gameRequests[0][0].value<IGameRepository*>(), &connection.gameRepository);

  connection.serverSends("game_started");
  EXPECT_EQ(f.gameRequests.count(), 2);

  // A closed lobby opens nothing.
  f.lobby.close();
  connection.serverSends("game_started");
  connection.serverSends("error", {{"message", "late"}});
  EXPECT_EQ(f.gameRequests.count(), 2);
  EXPECT_EQ(f.messages.count(), 0);
}

TEST(LobbyPageState, BackFromAGameTheLobbyConnectsAgainKeepingTheRoom) {
  LobbyFixture f;
  FakeLobbyConnection& connection = f.connected();
  connection.serverSends("room_created", {{"roomId", "R"}});
  f.lobby.returnFromGame();  // shown for the first time: nothing was handed over
  EXPECT_TRUE(f.lobby.isConnected());

  connection.serverSends("game_started");
  f.lobby.returnFromGame();
  EXPECT_FALSE(f.lobby.isConnected());
  EXPECT_EQ(f.lobby.statusText(), "Disconnected");
  EXPECT_EQ(f.lobby.roomId(), "R");
  EXPECT_TRUE(f.lobby.isHost());

  FakeLobbyConnection& again = f.connected("p1");
  EXPECT_NE(&again, &connection);
  EXPECT_EQ(f.connections.size(), 2u);
  EXPECT_EQ(f.lobby.statusText(), "Connected as p1");
}

TEST(LobbyPageState, AConnectionHandedToAGameOutlivesItsFailure) {
  LobbyFixture f;
  FakeLobbyConnection& connection = f.connected();
  connection.serverSends("game_started");
  QPointer<FakeLobbyConnection> handedOver(&connection);
  connection.fail("The server closed the connection");
  EXPECT_EQ(f.lobby.statusText(), "Connection Error: The server closed the connection");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(handedOver.isNull()) << "the game screen still uses its repository";

  // One never handed over goes.
  FakeLobbyConnection& next = f.connected();
  QPointer<FakeLobbyConnection> plain(&next);
  next.fail("gone");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plain.isNull());
}

}  // namespace
}  // namespace glimmora
