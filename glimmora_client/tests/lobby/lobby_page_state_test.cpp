// The lobby's state over fake connections: the status line through connect, login, room and
// failure, one connection per connect, the room box, and the hand-over to the game screen.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <random>
#include <vector>

#include "fake_server_connection.h"
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/lobby/lobby_page_state.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

// The generator is built afresh from the fixed seed 3 on each call, so two calls feed the setup
// the same random sequence. The first player's id, "p1", is also the id the fixture logs in with
// by default.
GameState twoPlayerGame() {
  std::mt19937_64 random(3);
  return GameSetupHelper::setupGame(
             {PlayerIdentity("p1", "Ada", "1"), PlayerIdentity("p2", "Bo", "2")}, random)
      .state;
}

// The data of a "game_started" message that starts `state`.
Json started(const GameState& state = twoPlayerGame()) {
  // The state travels as JSON, as it would from a server, so a test that compares the received
  // state with the dealt one also covers writing and reading it back.
  return {{"initialState", state.toJson()}};
}

// A lobby whose connections are fakes the test can drive. Member order matters: the two spies take
// the address of `lobby` in their initialisers, so `lobby` has to be declared before them. The
// factory captures `this`, so a fixture must stay where it was built.
class LobbyFixture {
 public:
  LobbyFixture() {
    lobby.setConnectionFactory([this](const QString& url) -> std::unique_ptr<ServerConnection> {
      // The address is noted before it is judged, so a refused one counts in `urls` but not in
      // `connections`. After one bad and one good address there are two urls and one connection.
      urls.push_back(url);
      if (url.startsWith("bad")) {
        // The exception leaves the factory before any connection exists. Its text differs from the
        // status line the tests expect, because the lobby words that line itself.
        throw GameException("Not a ws:// or wss:// server address: " + url.toStdString());
      }
      auto connection = std::make_unique<FakeServerConnection>();
      // Ownership goes to the lobby with the returned pointer. The raw copy kept here lets a test
      // send events and read requests, and it is valid only while the object lives.
      connections.push_back(connection.get());
      return connection;
    });
  }

  // Needs at least one connection made: calling back() on an empty vector is undefined. That is
  // why a test connects with an acceptable address first.
  FakeServerConnection& last() { return *connections.back(); }
  // The connection made, logged in as `playerId`.
  FakeServerConnection& connected(const std::string& playerId = "p1") {
    // If the lobby is already connected this call makes no new connection, and the login answer
    // goes to the existing one. After a failure or a return from a game it yields a fresh fake.
    // The reference returned is to the fake itself, so it survives growth of the vector.
    lobby.connectToServer();
    last().serverSends("login_ack", {{"playerId", playerId}});
    return last();
  }

  LobbyPageState lobby;
  std::vector<QString> urls;
  std::vector<FakeServerConnection*> connections;
  QSignalSpy messages{&lobby, &LobbyPageState::message};
  // Argument 0 of the signal is the text and argument 1 the kind of message. With no message sent
  // the result is an empty string, so a failed expectation does not read past the spy's end.
  QString lastMessage() const {
    return messages.isEmpty() ? QString() : messages.last().at(0).toString();
  }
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
  // Having a connection is not enough to count as connected: the flag turns true with the server's
  // "login_ack".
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

  // Sent without leaving the first room: the later event wins, replacing the room id and taking
  // back the host role that "room_created" gave.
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
  // The first login is still unanswered here, so the guard has to cover the connecting phase as
  // well as the connected one checked below.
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
  // An identity cell that holds nothing gives the same bare login as having no cell at all, which
  // is how the other tests run.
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
  // The duration is set before the lobby creates a room, and the 90 comes back in the recorded
  // "create_room 90".
  container.gameplaySettingsProvider()->setTurnDuration(90);
  LobbyFixture f;
  f.lobby.setGameplaySettings(container.gameplaySettingsProvider());
  FakeServerConnection& connection = f.connected();
  f.lobby.createRoom();
  // The brackets in the recorded request make the exact text visible. An empty id is still sent,
  // and the blanks in " r 1 " are neither trimmed nor refused by the lobby.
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
            "Invalid URL: bad address. A server address starts with ws:// or wss://, as in "
            "ws://localhost:8080");
  // The failed attempt leaves no connection behind. Were one still held, the guard against
  // connecting twice would block the second try below.
  EXPECT_EQ(f.lobby.connection(), nullptr);

  f.lobby.setServerAddress("ws://127.0.0.1:1");
  f.lobby.connectToServer();
  EXPECT_EQ(f.urls.size(), 2u);
  EXPECT_EQ(f.lobby.statusText(), "Connecting...");
  EXPECT_EQ(f.last().requests, std::vector<std::string>{"login"});
}

TEST(LobbyPageState, TheRealConnectionRefusesATextThatIsNoServerAddress) {
  // No factory is set here, so the lobby makes its default connection, and the address is refused
  // for its http scheme before any server is needed.
  LobbyPageState lobby;
  lobby.setServerAddress("http://localhost:8080");
  lobby.connectToServer();
  EXPECT_TRUE(lobby.statusText().startsWith("Invalid URL: http://localhost:8080. "))
      << lobby.statusText().toStdString();
  EXPECT_EQ(lobby.connection(), nullptr);
}

TEST(LobbyPageState, AConnectionErrorReturnsToTheConnectViewKeepingTheRoomToRejoin) {
  LobbyFixture f;
  FakeServerConnection& first = f.connected();
  first.serverSends("room_created", {{"roomId", "R1"}});
  first.fail("Connection refused");
  EXPECT_EQ(f.lobby.statusText(), "Connection Error: Connection refused");
  EXPECT_FALSE(f.lobby.isConnected());
  EXPECT_EQ(f.lobby.connection(), nullptr);
  EXPECT_EQ(f.lobby.keptRoomId(), "R1");

  // The dropped connection is heard no more.
  first.serverSends("login_ack", {{"playerId", "ghost"}});
  EXPECT_FALSE(f.lobby.isConnected());

  // A new login offers the old room instead of showing its box over a connection in no room.
  FakeServerConnection& second = f.connected("p2");
  EXPECT_NE(&first, &second);
  // Logging in again does not rejoin by itself: "login" is the sole request until rejoinRoom() is
  // called.
  EXPECT_EQ(second.requests, std::vector<std::string>{"login"});
  EXPECT_TRUE(f.lobby.isConnected());
  EXPECT_FALSE(f.lobby.hasRoom());
  EXPECT_FALSE(f.lobby.isHost());
  EXPECT_EQ(f.lobby.keptRoomId(), "R1");
  EXPECT_EQ(f.lobby.statusText(), "Connected as p2");

  f.lobby.rejoinRoom();
  EXPECT_EQ(second.requests.back(), "join_room [R1]");
  second.serverSends("joined_room", {{"roomId", "R1"}});
  EXPECT_TRUE(f.lobby.hasRoom());
  EXPECT_EQ(f.lobby.keptRoomId(), "");
}

TEST(LobbyPageState, ARefusedRejoinForgetsTheKeptRoom) {
  LobbyFixture f;
  f.connected().serverSends("joined_room", {{"roomId", "R1"}});
  f.last().fail("gone");
  FakeServerConnection& again = f.connected();
  // An error that answers no rejoin leaves the kept room alone.
  again.serverSends("error", {{"message", "Too many rooms"}});
  EXPECT_EQ(f.lobby.keptRoomId(), "R1");
  // The pending rejoin is what gives the next error its meaning. The same kind of event a moment
  // earlier left "R1" in place; now it clears the kept id and still reaches the message bar.
  f.lobby.rejoinRoom();
  again.serverSends("error", {{"message", "Room R1 not found"}});
  EXPECT_EQ(f.lobby.keptRoomId(), "");
  EXPECT_EQ(f.lastMessage(), "Room R1 not found");
  EXPECT_FALSE(f.lobby.hasRoom());
  // With no room kept this sends nothing, so the request list below still ends at the one earlier
  // join.
  f.lobby.rejoinRoom();
  EXPECT_EQ(again.requests, (std::vector<std::string>{"login", "join_room [R1]"}));
}

TEST(LobbyPageState, TheMembersFollowRoomUpdatesInPlaceAndAPromotedGuestMayStart) {
  LobbyFixture f;
  FakeServerConnection& connection = f.connected("me");
  connection.serverSends("joined_room", {{"roomId", "R"}});
  auto players = [](std::vector<std::pair<std::string, std::string>> seats) {
    Json list = Json::array();
    for (const auto& [uuid, name] : seats) {
      list.push_back({{"uuid", uuid}, {"name", name}, {"avatarId", "1"}, {"isBot", false}});
    }
    return list;
  };
  KeyedListModel<RoomMemberRow>& members = *f.lobby.members();
  connection.serverSends(
      "room_update",
      {{"roomId", "R"}, {"hostId", "ada"}, {"players", players({{"ada", "Ada"}, {"me", "Bo"}})}});
  ASSERT_EQ(members.rows().size(), 2u);
  EXPECT_EQ(members.rows()[0], (RoomMemberRow{"ada", "Ada", true, false}));
  // The last two fields say whether the member is the host and whether it is this player. "me"
  // matches the login id, so the second row is marked as this player's own while "ada" holds the
  // host flag.
  EXPECT_EQ(members.rows()[1], (RoomMemberRow{"me", "Bo", false, true}));
  EXPECT_FALSE(f.lobby.isHost());

  // A third comes: the two rows stay.
  QSignalSpy removed(&members, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&members, &QAbstractItemModel::rowsInserted);
  connection.serverSends("room_update",
                         {{"roomId", "R"},
                          {"hostId", "ada"},
                          {"players", players({{"ada", "Ada"}, {"me", "Bo"}, {"cy", "Cy"}})}});
  EXPECT_EQ(inserted.size(), 1);
  EXPECT_EQ(removed.size(), 0);

  // The host leaves: this guest is the host now.
  connection.serverSends(
      "room_update",
      {{"roomId", "R"}, {"hostId", "me"}, {"players", players({{"me", "Bo"}, {"cy", "Cy"}})}});
  // Only the row of "ada" goes. The row of "me" stays and has its host flag switched on, because
  // `hostId` now equals the login id.
  EXPECT_EQ(removed.size(), 1);
  ASSERT_EQ(members.rows().size(), 2u);
  EXPECT_TRUE(members.rows()[0].isHost);
  EXPECT_TRUE(f.lobby.isHost());
  EXPECT_EQ(f.lobby.statusText(), "You are now the host of room R. Start when everyone is here.");
  EXPECT_EQ(f.lastMessage(), "You are now the host");
  f.lobby.startGame();
  EXPECT_EQ(connection.requests.back(), "start_game");

  // Another room's update, or one that is no roster, changes nothing.
  connection.serverSends(
      "room_update", {{"roomId", "OTHER"}, {"hostId", "x"}, {"players", players({{"x", "X"}})}});
  connection.serverSends("room_update", {{"roomId", "R"}, {"players", "all of us"}});
  EXPECT_EQ(members.rows().size(), 2u);
  EXPECT_TRUE(f.lobby.isHost());
}

TEST(LobbyPageState, TheRosterReaderLeavesOutWhatItCannotTrust) {
  // Of these eight entries three survive: "a", "b" and "c". Entries that are no object or whose id
  // is missing, empty or not a string are dropped, and the second "a" loses to the first. A name
  // that is no string falls back to the id, so "b" is called "b".
  Json data{{"roomId", "R"},
            {"hostId", "a"},
            {"players",
             {{{"uuid", "a"}, {"name", "Ada"}},
              "not a player",
              {{"name", "no id"}},
              {{"uuid", ""}},
              {{"uuid", 7}},
              {{"uuid", "a"}, {"name", "twin"}},
              {{"uuid", "b"}, {"name", Json::array()}},
              {{"uuid", "c"}, {"name", "名字 \xF0"}}}}};
  std::optional<RoomRoster> roster = readRoomRoster(data, "b");
  ASSERT_TRUE(roster.has_value());
  ASSERT_EQ(roster->members.size(), 3u);
  EXPECT_EQ(roster->members[0], (RoomMemberRow{"a", "Ada", true, false}));
  EXPECT_EQ(roster->members[1], (RoomMemberRow{"b", "b", false, true}));
  // Cut mid-character: the name keeps what can be read.
  EXPECT_TRUE(roster->members[2].name.startsWith(QString::fromUtf8("名字 ")));
  // A roster needs a string room id and a player list. These five lack one or the other: null, a
  // bare array, no room id, no players, and a numeric room id.
  for (const Json& bad : {Json(), Json::array(), Json{{"players", Json::array()}},
                          Json{{"roomId", "R"}}, Json{{"roomId", 1}, {"players", Json::array()}}}) {
    EXPECT_FALSE(readRoomRoster(bad, "b").has_value()) << bad.dump();
  }
}

TEST(LobbyPageState, ServerErrorsGoToTheMessageBarAndChangeNothing) {
  LobbyFixture f;
  f.connected().serverSends("error", {{"message", "Room ZZZ not found"}});
  f.last().serverSends("error", {{"message", 7}});
  ASSERT_EQ(f.messages.count(), 2);
  EXPECT_EQ(f.messages[0][0].toString(), "Room ZZZ not found");
  EXPECT_EQ(f.messages[0][1].value<MessageBar::Kind>(), MessageBar::Kind::Failure);
  // A message that is not a string is shown as its JSON text, so the number 7 still gives the
  // player something to read.
  EXPECT_EQ(f.messages[1][0].toString(), "7");
  EXPECT_EQ(f.lobby.statusText(), "Connected as p1");
  EXPECT_FALSE(f.lobby.hasRoom());
}

TEST(LobbyPageState, HostileEventFieldsAreShownAsTextNotTrusted) {
  LobbyFixture f;
  FakeServerConnection& connection = f.connected();
  connection.serverSends("room_created", {{"roomId", Json::array({1, 2})}});
  EXPECT_EQ(f.lobby.roomId(), "[1,2]");
  // Data that is no object has no room id to give, and the missing value is shown as its JSON
  // text, "null". The event itself still counts as a join.
  emit connection.eventReceived(Json{{"type", "joined_room"}, {"data", "not an object"}});
  EXPECT_EQ(f.lobby.roomId(), "null");
  // An event that is no object, or whose type is no string, is dropped without changing the room
  // or the status line.
  emit connection.eventReceived(Json::array());
  emit connection.eventReceived(Json{{"type", 5}});
  EXPECT_EQ(f.lobby.statusText(), "Joined Room: null. Waiting for host...");
}

TEST(LobbyPageState, EachGameStartOpensOneGameScreenOnTheSameRepository) {
  LobbyFixture f;
  FakeServerConnection& connection = f.connected();
  connection.serverSends("joined_room", {{"roomId", "R"}});
  const GameState dealt = twoPlayerGame();
  connection.serverSends("game_started", started(dealt));
  ASSERT_EQ(f.gameRequests.count(), 1);
  auto* game = f.gameRequests[0][0].value<IGameRepository*>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->currentState(), dealt);

  connection.serverSends("game_started", started());
  ASSERT_EQ(f.gameRequests.count(), 2);
  // The repository handed over first is reused, so a game screen already holding that pointer
  // stays attached to the running game.
  EXPECT_EQ(f.gameRequests[1][0].value<IGameRepository*>(), game);
  // The game screen's moves go to the connection.
  game->applyAction(Pass{"p1"});
  EXPECT_EQ(connection.requests.back(), "game_action pass");

  // A closed lobby opens nothing.
  f.lobby.close();
  connection.serverSends("game_started", started());
  connection.serverSends("error", {{"message", "late"}});
  EXPECT_EQ(f.gameRequests.count(), 2);
  EXPECT_EQ(f.messages.count(), 0);
  // The game screen ends the connection.
  game->dispose();
  EXPECT_TRUE(connection.closed());
}

TEST(LobbyPageState, BackFromAGameTheLobbyConnectsAgainOfferingTheRoomUnlessItsGameEnded) {
  for (bool finished : {false, true}) {
    LobbyFixture f;
    FakeServerConnection& connection = f.connected();
    connection.serverSends("room_created", {{"roomId", "R"}});
    f.lobby.returnFromGame();  // shown for the first time: nothing was handed over
    EXPECT_TRUE(f.lobby.isConnected());

    connection.serverSends("game_started", started());
    if (finished) {
      // Only the status differs from the dealt state. The update arrives over the handed-over
      // connection, and it is how the lobby learns that there is no room left worth offering.
      GameState over = twoPlayerGame().copyWith({.status = GameStatus::finished});
      connection.serverSends("game_update", {{"state", over.toJson()}});
    }
    f.lobby.returnFromGame();
    // Returning gives up the old connection, so the next connect makes a second one instead of
    // being ignored as a repeat.
    EXPECT_FALSE(f.lobby.isConnected());
    EXPECT_EQ(f.lobby.statusText(), "Disconnected");
    EXPECT_FALSE(f.lobby.hasRoom());
    EXPECT_FALSE(f.lobby.isHost());
    EXPECT_EQ(f.lobby.keptRoomId(), finished ? "" : "R");

    FakeServerConnection& again = f.connected("p1");
    EXPECT_NE(&again, &connection);
    EXPECT_EQ(f.connections.size(), 2u);
    EXPECT_EQ(f.lobby.statusText(), "Connected as p1");
  }
}

TEST(LobbyPageState, ARejoinedRoomWhoseGameHasEndedOpensNoGame) {
  LobbyFixture f;
  f.connected().serverSends("joined_room", {{"roomId", "R"}});
  Json over = twoPlayerGame().toJson();
  // The end of the game is written straight into the JSON, so the very first state the lobby
  // receives is already finished. It then clears the room without offering it for a rejoin.
  over["status"] = "finished";
  f.last().serverSends("game_started", {{"initialState", over}});
  EXPECT_EQ(f.gameRequests.count(), 0);
  EXPECT_FALSE(f.lobby.hasRoom());
  EXPECT_EQ(f.lobby.keptRoomId(), "");
  EXPECT_EQ(f.lobby.statusText(), "The game in room R has finished");
}

// The game screen reconnects on a connection of its own when the one it was handed fails; only
// the screen knows how its game ended.
TEST(LobbyPageState, BackFromAGameThatReconnectedTheScreenTellsWhetherItEnded) {
  for (bool finished : {false, true}) {
    LobbyFixture f;
    FakeServerConnection& connection = f.connected();
    connection.serverSends("room_created", {{"roomId", "R"}});
    connection.serverSends("game_started", started());
    connection.fail("The server closed the connection");
    if (finished) {
      // Must come before returnFromGame(), which decides whether to keep the room. With the
      // handed-over connection failed, no "game_update" tells the lobby of the end, and without
      // this call "R" would be offered again.
      f.lobby.noteGameFinished();
    }
    f.lobby.returnFromGame();
    EXPECT_EQ(f.lobby.statusText(), "Disconnected") << finished;
    EXPECT_EQ(f.lobby.keptRoomId(), finished ? "" : "R");
    EXPECT_FALSE(f.lobby.hasRoom());
  }
}

TEST(LobbyPageState, AConnectionHandedToAGameOutlivesItsFailure) {
  LobbyFixture f;
  FakeServerConnection& connection = f.connected();
  connection.serverSends("game_started", started());
  // A QPointer turns null when its object is destroyed, so the check below can ask whether the
  // connection still exists without touching freed memory.
  QPointer<FakeServerConnection> handedOver(&connection);
  connection.fail("The server closed the connection");
  EXPECT_EQ(f.lobby.statusText(), "Connection Error: The server closed the connection");
  // No event loop runs in the test, so pending deferred deletions are carried out by hand. Without
  // this call the object would still be there even if the lobby had scheduled its deletion, and
  // the check would prove nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(handedOver.isNull()) << "the game screen still uses its repository";

  // One never handed over goes.
  FakeServerConnection& next = f.connected();
  QPointer<FakeServerConnection> plain(&next);
  // The same failure without a "game_started" beforehand: nobody else uses this connection, so it
  // is gone once the deferred deletions have run.
  next.fail("gone");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plain.isNull());
}

}  // namespace
}  // namespace glimmora
