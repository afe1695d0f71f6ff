// Who is at the table: the roster and every state tell each seat's connection, and the others
// hear when a player leaves and comes back.
#include "restored_table.h"

namespace glimmora::test {
namespace {

Json dataOf(const std::vector<Json>& messages, const std::string& type) {
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    if ((*it)["type"] == type) {
      return (*it)["data"];
    }
  }
  return nullptr;
}

// "p0:on p1:away" from a "seats" list, with the time away checked to be a count.
std::string presence(const Json& seats) {
  std::string text;
  for (const Json& seat : seats) {
    text += (text.empty() ? "" : " ") + seat["playerId"].get<std::string>() +
            (seat["connected"].get<bool>() ? ":on" : ":away");
    EXPECT_EQ(seat.contains("awayForMs"), !seat["connected"].get<bool>());
    if (seat.contains("awayForMs")) {
      EXPECT_GE(seat["awayForMs"].get<std::int64_t>(), 0);
    }
  }
  return text;
}

TEST(ServerPresenceTest, EveryoneIsToldWhoIsConnected) {
  RestoredTable table(midGameRecord());
  // After a restart both seats wait for their players.
  EXPECT_EQ(presence(dataOf(table.returnTo(0), "game_started")["seats"]), "p0:on p1:away");
  std::vector<Json> back = table.returnTo(1);
  EXPECT_EQ(presence(dataOf(back, "game_started")["seats"]), "p0:on p1:on");
  std::vector<Json> seen = table.received(0);
  EXPECT_EQ(dataOf(seen, "game_event"), (Json{{"kind", "back"}, {"playerId", "p1"}}));
  EXPECT_EQ(presence(dataOf(seen, "room_update")["seats"]), "p0:on p1:on");

  table.drop(1);
  seen = table.received(0);
  EXPECT_EQ(dataOf(seen, "game_event"), (Json{{"kind", "left"}, {"playerId", "p1"}}));
  EXPECT_EQ(presence(dataOf(seen, "room_update")["seats"]), "p0:on p1:away");
  table.act(0, Json{{"type", "pass"}, {"playerId", "p0"}});
  EXPECT_EQ(presence(dataOf(table.received(0), "game_update")["seats"]), "p0:on p1:away");

  // Asking to join again over the same connection is not a return.
  table.returnTo(1);
  EXPECT_EQ(dataOf(table.received(0), "game_event")["kind"], "back");
  table.type(1, "join_room", Json{{"roomId", "ABCD2345"}});
  EXPECT_EQ(dataOf(table.received(0), "game_event"), nullptr);
}

}  // namespace
}  // namespace glimmora::test
