// Logging in, creating and joining rooms, and the host's start.
#include "glimmora_shared/models/game_state.h"
#include "server_fixture.h"

namespace glimmora::test {
namespace {

class ServerRoomsTest : public ServerFixture {
 protected:
  // A server with `limits`, and a room of the host "p0" and one guest; returns the room's id.
  std::string lobbyOfTwo(const ServerLimits& limits, std::unique_ptr<TestClient>& host,
                         std::unique_ptr<TestClient>& guest, const std::string& guestId) {
    startServer(limits);
    host = loggedIn("p0");
    std::string roomId = createRoom(*host);
    guest = loggedIn(guestId);
    join(*guest, roomId);
    return roomId;
  }
};

TEST_F(ServerRoomsTest, APlayerIdIsHeldByOneConnectionAtATime) {
  auto first = loggedIn("p1");
  auto second = connect();
  second->send("login", Json{{"playerId", "p1"}, {"name", "Impostor"}});
  EXPECT_EQ(second->expectError(), "Player \"p1\" is already connected");

  // The same connection may repeat its login, but not switch to another id.
  first->login("p1");
  first->send("login", Json{{"playerId", "p2"}, {"name", "X"}});
  EXPECT_EQ(first->expectError(), "Already logged in as \"p1\"");

  // Once the first connection has gone, the id is free again.
  first->close();
  reconnected("p1");
}

TEST_F(ServerRoomsTest, RoomRequestsNeedALoginAndARoom) {
  auto client = connect();
  client->send("create_room", Json{{"roomId", nullptr}, {"settings", {{"turnDuration", 45}}}});
  EXPECT_EQ(client->expectError(), "Log in first");
  client->login("p1");
  client->send("start_game");
  EXPECT_EQ(client->expectError(), "Join a room first");
  client->send("game_action", Json{{"action", {{"type", "pass"}, {"playerId", "p1"}}}});
  EXPECT_EQ(client->expectError(), "Join a room first");
  client->send("leave_room");
  EXPECT_EQ(client->expectError(), "Join a room first");
  client->send("join_room", Json{{"roomId", "ZZZZ2222"}});
  EXPECT_EQ(client->expectError(), "Room ZZZZ2222 not found");
  client->send("join_room", Json{{"roomId", ""}});
  EXPECT_EQ(client->expectError().rfind("Room \"\" not found", 0), 0u);
}

TEST_F(ServerRoomsTest, GuestsJoinByTheIdAsTypedUpToFourSeats) {
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host);
  ASSERT_EQ(roomId.size(), 8u);
  std::string typed = roomId.substr(0, 4) + "-" + roomId.substr(4);
  for (char& c : typed)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  std::vector<std::unique_ptr<TestClient>> guests;
  for (int i = 1; i <= 3; ++i) {
    guests.push_back(loggedIn("p" + std::to_string(i)));
    guests.back()->send("join_room", Json{{"roomId", typed}});
    EXPECT_EQ(guests.back()->expect("joined_room")["roomId"], roomId);
  }
  auto fifth = loggedIn("p4");
  fifth->send("join_room", Json{{"roomId", roomId}});
  EXPECT_EQ(fifth->expectError(), "Room " + roomId + " is full");

  // One room per connection.
  host->send("create_room", Json{{"roomId", nullptr}, {"settings", {{"turnDuration", 45}}}});
  EXPECT_EQ(host->expectError(), "Already in room " + roomId);
  EXPECT_EQ(server_->roomCount(), 1u);
}

TEST_F(ServerRoomsTest, OnlyTheHostStartsAndOnlyWithTwoOrMorePlayers) {
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host, 90);
  host->send("start_game");
  EXPECT_EQ(host->expectError(), "At least 2 players are needed to start");

  auto guest = loggedIn("p1");
  join(*guest, roomId);
  guest->send("start_game");
  EXPECT_EQ(guest->expectError(), "Only the host can start the game");

  host->send("start_game");
  Json hostView = host->expect("game_started");
  Json guestView = guest->expect("game_started");
  EXPECT_EQ(hostView, guestView);
  EXPECT_EQ(hostView["settings"], (Json{{"turnDuration", 90}}));
  EXPECT_EQ(hostView["players"],
            (Json{{{"uuid", "p0"}, {"name", "Name of p0"}, {"avatarId", "1"}, {"isBot", false}},
                  {{"uuid", "p1"}, {"name", "Name of p1"}, {"avatarId", "2"}, {"isBot", false}}}));
  GameState state = GameState::fromJson(hostView["initialState"]);
  EXPECT_EQ(state.status(), GameStatus::playing);
  EXPECT_EQ(state.tier1DeckCount(), 36);
  EXPECT_EQ(state.players()[1].uuid(), "p1");

  host->send("start_game");
  EXPECT_EQ(host->expectError(), "Game has already started");
  auto late = loggedIn("p2");
  late->send("join_room", Json{{"roomId", roomId}});
  EXPECT_EQ(late->expectError(), "Game in room " + roomId + " has already started");
}

TEST_F(ServerRoomsTest, AHostLeavingTheLobbyHandsTheRoomOnAndAnEmptyRoomGoes) {
  ServerLimits limits;
  limits.lobbySeatGrace = 100ms;
  startServer(limits);
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host);
  auto second = loggedIn("p1");
  join(*second, roomId);
  auto third = loggedIn("p2");
  join(*third, roomId);

  host->close();
  // p1 is now first in line: once the server has seen the drop, p1 can start with p2.
  ASSERT_TRUE(eventually([&] { return logContains("\"p0\" left"); }));
  second->send("start_game");
  Json started = second->expect("game_started");
  EXPECT_EQ(started["players"].size(), 2u);
  EXPECT_EQ(started["players"][0]["uuid"], "p1");
  third->expect("game_started");

  auto lonely = loggedIn("p9");
  createRoom(*lonely);
  EXPECT_EQ(server_->roomCount(), 2u);
  lonely->close();
  EXPECT_TRUE(eventually([&] { return server_->roomCount() == 1; }));
}

// A drop keeps the seat for a minute by default; a player who leaves on purpose frees it at once,
// and the room passes to the next in line.
TEST_F(ServerRoomsTest, APlayerWhoLeavesTheLobbyOnPurposeFreesTheSeatAtOnce) {
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host);
  auto guest = loggedIn("p1");
  join(*guest, roomId);
  host->send("leave_room");
  EXPECT_EQ(host->expect("room_left")["roomId"], roomId);
  guest->send("start_game");
  EXPECT_EQ(guest->expectError(), "At least 2 players are needed to start");
  host->send("start_game");
  EXPECT_EQ(host->expectError(), "Join a room first");
  join(*host, roomId);
  guest->send("start_game");
  Json started = guest->expect("game_started");
  ASSERT_EQ(started["players"].size(), 2u);
  EXPECT_EQ(started["players"][0]["uuid"], "p1");
}

// The host sets the turn length until the start, and every member is told; nobody else may.
TEST_F(ServerRoomsTest, TheHostSetsTheTurnLengthBeforeTheStart) {
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host, 45);
  auto guest = loggedIn("p1");
  join(*guest, roomId);
  auto settings = [](Json turnDuration) {
    return Json{{"settings", Json{{"turnDuration", std::move(turnDuration)}}}};
  };
  struct Case {
    const char* name;
    TestClient* who;
    Json payload;
    // The error, or none when every member is sent the new length.
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"the host", host.get(), settings(90), ""},
      {"a guest", guest.get(), settings(30), "Only the host can change the room's settings"},
      {"too long", host.get(), settings(3601),
       "Turn duration must be a whole number of seconds from 1 to 3600"},
      {"not a number", host.get(), settings("90"),
       "Turn duration must be a whole number of seconds from 1 to 3600"},
      {"no length", host.get(), Json{{"settings", Json::object()}},
       R"(room_settings needs "settings": {"turnDuration": seconds, "awayLimitSeconds": seconds})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.who->send("room_settings", c.payload);
    if (!c.refusal.empty()) {
      EXPECT_EQ(c.who->expectError(), c.refusal);
      continue;
    }
    for (TestClient* member : {host.get(), guest.get()}) {
      Json update = member->receive();
      while (update["type"] == "room_update" && update["data"]["settings"]["turnDuration"] != 90) {
        update = member->receive();
      }
      EXPECT_EQ(update["data"]["settings"]["turnDuration"], 90);
    }
  }
  host->send("start_game");
  EXPECT_EQ(host->expect("game_started")["settings"]["turnDuration"], 90);
  guest->expect("game_started");
  host->send("room_settings", settings(60));
  EXPECT_EQ(host->expectError(), "Game has already started");
}

TEST_F(ServerRoomsTest, MembersHearWhoIsInTheRoomAndWhoIsHost) {
  ServerLimits limits;
  limits.lobbySeatGrace = 100ms;
  startServer(limits);
  auto identity = [](const std::string& id, const std::string& avatar) {
    return Json{{"uuid", id}, {"name", "Name of " + id}, {"avatarId", avatar}, {"isBot", false}};
  };
  auto connected = [](const std::string& id) {
    return Json{{"playerId", id}, {"connected", true}};
  };
  auto host = loggedIn("p0");
  std::string roomId = createRoom(*host);
  EXPECT_EQ(host->expect("room_update"),
            (Json{{"roomId", roomId},
                  {"hostId", "p0"},
                  {"players", {identity("p0", "1")}},
                  {"seats", {connected("p0")}},
                  {"settings", {{"turnDuration", 60}, {"awayLimitSeconds", 120}}}}));

  auto guest = loggedIn("p1");
  join(*guest, roomId);
  Json both{{"roomId", roomId},
            {"hostId", "p0"},
            {"players", {identity("p0", "1"), identity("p1", "2")}},
            {"seats", {connected("p0"), connected("p1")}},
            {"settings", {{"turnDuration", 60}, {"awayLimitSeconds", 120}}}};
  EXPECT_EQ(guest->expect("room_update"), both);
  EXPECT_EQ(host->expect("room_update"), both);

  // The host leaves: the guest is told it now holds the room.
  host->close();
  EXPECT_EQ(guest->expect("room_update"),
            (Json{{"roomId", roomId},
                  {"hostId", "p1"},
                  {"players", {identity("p1", "1")}},
                  {"seats", {connected("p1")}},
                  {"settings", {{"turnDuration", 60}, {"awayLimitSeconds", 120}}}}));
}

// A player who drops before the start keeps the seat a while, and nobody else can log in with
// their id meanwhile: the id is as safe in a lobby as in a game. After the grace the seat goes
// and the id is free again.
TEST_F(ServerRoomsTest, ADroppedLobbySeatWaitsForItsPlayerWithTheToken) {
  ServerLimits limits;
  limits.lobbySeatGrace = 1s;
  std::unique_ptr<TestClient> host;
  std::unique_ptr<TestClient> alice;
  std::string roomId = lobbyOfTwo(limits, host, alice, "alice");
  alice->close();
  ASSERT_TRUE(eventually([&] { return logContains("\"alice\" dropped, seat kept for 1 second"); }));

  auto impostor = connect();
  impostor->send("login", Json{{"playerId", "alice"}, {"name", "Not Alice"}});
  EXPECT_NE(impostor->expectError().find("holds a seat in a room"), std::string::npos);
  auto back = reconnected("alice");
  join(*back, roomId);

  back->close();
  ASSERT_TRUE(eventually([&] { return logContains("\"alice\" left"); }));
  auto other = loggedIn("alice");
  join(*other, roomId);
  host->send("start_game");
  Json started = host->expect("game_started");
  ASSERT_EQ(started["players"].size(), 2u);
  EXPECT_EQ(started["players"][1]["uuid"], "alice");
}

TEST_F(ServerRoomsTest, ALobbyThatNeverStartsClosesAndTellsItsMembers) {
  ServerLimits limits;
  limits.lobbyTimeout = 300ms;
  std::unique_ptr<TestClient> host;
  std::unique_ptr<TestClient> guest;
  std::string roomId = lobbyOfTwo(limits, host, guest, "p1");
  const std::string closed = "Room " + roomId + " was closed: its game did not start within 300 ms";
  EXPECT_EQ(host->expectError(), closed);
  EXPECT_EQ(guest->expectError(), closed);
  EXPECT_TRUE(eventually([&] { return server_->roomCount() == 0; }));
  // Its members are free to make or join another room; nobody can join the old one.
  createRoom(*host);
  guest->send("join_room", Json{{"roomId", roomId}});
  EXPECT_EQ(guest->expectError(), "Room " + roomId + " not found");
}

TEST_F(ServerRoomsTest, OneAddressHoldsAFewOpenRoomsAtMost) {
  ServerLimits limits;
  limits.maxOpenRoomsPerHost = 2;
  limits.lobbySeatGrace = 100ms;
  startServer(limits);
  auto first = loggedIn("p0");
  createRoom(*first);
  auto second = loggedIn("p1");
  createRoom(*second);
  auto third = loggedIn("p2");
  third->send("create_room", Json{{"roomId", nullptr}, {"settings", Json{{"turnDuration", 60}}}});
  EXPECT_EQ(third->expectError(),
            "Too many open rooms from your address (at most 2); try again once one has closed");
  // Once one of them has closed, the address may open another.
  first->close();
  ASSERT_TRUE(eventually([&] { return server_->roomCount() == 1; }));
  createRoom(*third);
}

}  // namespace
}  // namespace glimmora::test
