// After the last move the room stays open: its members see the standings, the host deals a new
// game to the players still there, a player who leaves frees the seat, and a room nobody is left
// in, or nobody deals in again in time, goes without writing anything more.
#include <thread>

#include "kept_records.h"
#include "restored_table.h"

namespace glimmora::test {
namespace {

Json lastOf(const std::vector<Json>& messages, const std::string& type) {
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    if ((*it)["type"] == type) {
      return (*it)["data"];
    }
  }
  return nullptr;
}

std::string errorIn(const std::vector<Json>& messages) {
  Json error = lastOf(messages, "error");
  return error.is_null() ? "(no error)" : error["message"].get<std::string>();
}

// A game of two whose players are back; p1 resigns, so p0 has won.
void playToTheEnd(RestoredTable& table) {
  table.returnTo(0);
  table.returnTo(1);
  table.type(1, "resign", {});
}

TEST(ServerAfterGameTest, TheRoomStaysOpenAndTheHostDealsANewGame) {
  RestoredTable table(midGameRecord());
  playToTheEnd(table);
  Json room = lastOf(table.received(0), "room_update");
  EXPECT_EQ(room["finished"], true);
  EXPECT_EQ(room["standings"][0]["playerId"], "p0");
  EXPECT_EQ(room["standings"][1]["result"], "resigned");

  // A member back after the end sees the room, not the game.
  table.drop(1);
  std::vector<Json> back = table.returnTo(1);
  EXPECT_EQ(lastOf(back, "game_started"), nullptr);
  EXPECT_EQ(lastOf(back, "room_update")["finished"], true);

  struct Case {
    std::size_t who;
    const char* type;
    Json payload;
    // The error, or none when it is accepted.
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {1, "play_again", {}, "Only the host can deal a new game"},
      {0,
       "start_game",
       {},
       "This room's game is over; the host may deal a new one with play_again"},
      {0,
       "game_action",
       {{"action", {{"type", "pass"}, {"playerId", "p0"}}}},
       "Game is not playing"},
      {1,
       "room_settings",
       {{"settings", {{"awayLimitSeconds", 60}}}},
       "Only the host can change the room's settings"},
      {0,
       "room_settings",
       {{"settings", {{"awayLimitSeconds", 29}}}},
       "The away limit must be a whole number of seconds from 30 to 1800"},
      {0, "room_settings", {{"settings", {{"awayLimitSeconds", 60}}}}, ""},
      {0, "play_again", {}, ""},
      {0, "play_again", {}, "Game has already started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.payload.dump());
    table.received(c.who);
    table.type(c.who, c.type, c.payload);
    EXPECT_EQ(errorIn(table.received(c.who)), c.refusal.empty() ? "(no error)" : c.refusal);
  }
  // The new game was dealt to both, from its first turn, with the room's settings.
  std::vector<Json> seen = table.received(1);
  Json dealt = lastOf(seen, "game_started");
  ASSERT_TRUE(dealt.is_object());
  EXPECT_EQ(dealt["initialState"]["status"], "playing");
  EXPECT_EQ(dealt["initialState"]["turnIndex"], 0);
  EXPECT_FALSE(dealt.contains("standings"));
  EXPECT_EQ(lastOf(seen, "room_update")["settings"]["awayLimitSeconds"], 60);
}

TEST(ServerAfterGameTest, APlayerWhoLeavesAfterTheEndFreesTheSeat) {
  RestoredTable table(midGameRecord());
  playToTheEnd(table);
  table.type(1, "leave_room", {});
  Json room = lastOf(table.received(0), "room_update");
  ASSERT_EQ(room["players"].size(), 1u);
  EXPECT_EQ(room["players"][0]["uuid"], "p0");
  table.type(0, "play_again", {});
  EXPECT_EQ(errorIn(table.received(0)), "At least 2 players are needed to play again");
}

// The earlier fault: a room left by everyone went on writing for ever. A finished room writes
// nothing more, and goes once its last seat is given up, that of a player who was already away
// at the end included.
TEST(ServerAfterGameTest, AFinishedRoomLeftByEveryoneGoesAndWritesNothingMore) {
  ServerLimits limits;
  limits.lobbySeatGrace = std::chrono::milliseconds(5);
  KeptRecords store;
  RoomRecord record = midGameRecord("ABCD2345", 3);
  record.awayLimitSeconds = 0;
  RestoredTable table(record, limits, &store);
  // p2 never comes back: the others end the game.
  table.returnTo(0);
  table.returnTo(1);
  table.type(0, "claim", Json{{"seat", 2}, {"decision", "end"}});
  table.type(1, "claim", Json{{"seat", 2}, {"decision", "end"}});
  ASSERT_EQ(lastOf(table.received(0), "room_update")["finished"], true);
  const std::size_t saves = store.records.size();
  ASSERT_EQ(table.server().rooms().size(), 1u);
  table.drop(0);
  table.drop(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  table.server().settle();
  EXPECT_EQ(table.server().rooms().size(), 0u);
  EXPECT_EQ(store.records.size(), saves);
}

TEST(ServerAfterGameTest, AFinishedRoomNobodyDealsInAgainClosesAndTellsItsMembers) {
  ServerLimits limits;
  limits.lobbyTimeout = std::chrono::milliseconds(5);
  RestoredTable table(midGameRecord(), limits);
  // The room may close while the end is still being told: what p0 was sent is read as a whole.
  playToTheEnd(table);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  table.server().settle();
  EXPECT_EQ(errorIn(table.received(0)),
            "Room ABCD2345 was closed: no new game was dealt within 5 ms");
  EXPECT_EQ(table.server().rooms().size(), 0u);
}

}  // namespace
}  // namespace glimmora::test
