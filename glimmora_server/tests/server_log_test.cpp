// The game's log sent to a player who takes their seat again: every event so far, in order, as
// that player may see it.
#include "glimmora_server/room_log.h"
#include "restored_table.h"

namespace glimmora::test {
namespace {

Json gameLogIn(const std::vector<Json>& messages) {
  for (const Json& message : messages) {
    if (message["type"] == "game_log") {
      return message["data"];
    }
  }
  return nullptr;
}

TEST(ServerLogTest, APlayerBackInTheGameIsToldTheGameSoFar) {
  RestoredTable table(midGameRecord());
  table.returnTo(0);
  table.returnTo(1);
  table.act(0, Json{{"type", "reserve_deck"}, {"tier", 1}, {"playerId", "p0"}});
  Json drawn = statesIn(table.received(0)).back()["playerStates"][0]["reservedCards"].back();
  table.act(1, Json{{"type", "take_gems"}, {"gems", {{"red", 1}}}, {"playerId", "p1"}});
  table.drop(1);
  table.drop(0);

  const Json resumed{{"kind", "resumed"}};
  const Json take = {{"kind", "take"}, {"playerId", "p1"}, {"gems", {{"red", 1}}}};
  auto reserve = [&](const Json& cardId) {
    return Json{{"kind", "reserve"},
                {"playerId", "p0"},
                {"cardId", cardId},
                {"fromTier", 1},
                {"gold", true}};
  };
  auto presence = [](const char* kind, const char* playerId) {
    return Json{{"kind", kind}, {"playerId", playerId}};
  };
  // The restored game's log begins where the server took it up again, and tells who came and
  // went; the holder of a card reserved from a pile is told which it is, the other player not.
  std::vector<Json> back1 = table.returnTo(1);
  const Json before = {resumed, presence("back", "p0"), presence("back", "p1")};
  const Json after = {take, presence("left", "p1"), presence("left", "p0")};
  auto events = [&](const Json& card, std::vector<Json> more) {
    Json all = before;
    all.push_back(reserve(card));
    for (const Json& event : after) {
      all.push_back(event);
    }
    for (Json& event : more) {
      all.push_back(std::move(event));
    }
    return Json{{"events", all}, {"omitted", 0}};
  };
  EXPECT_EQ(gameLogIn(back1), events("hidden", {}));
  EXPECT_EQ(gameLogIn(table.returnTo(0)), events(drawn["id"], {presence("back", "p1")}));
}

TEST(ServerLogTest, TheLogKeepsItsNewestEventsUpToItsBound) {
  RestoredTable table(midGameRecord());
  table.returnTo(0);
  table.returnTo(1);
  const std::size_t passes = RoomLog::kMaxEvents + 2;
  for (std::size_t turn = 0; turn < passes; ++turn) {
    std::size_t seat = turn % 2;
    table.act(seat, Json{{"type", "pass"}, {"playerId", table.id(seat)}});
  }
  table.drop(0);
  Json log = gameLogIn(table.returnTo(0));
  ASSERT_EQ(log["events"].size(), RoomLog::kMaxEvents);
  // Before the passes "resumed" and both players back, after them p0 left: the oldest six went.
  EXPECT_EQ(log["omitted"], 3 + passes + 1 - RoomLog::kMaxEvents);
  EXPECT_EQ(log["events"][0], (Json{{"kind", "pass"}, {"playerId", "p1"}}));
  EXPECT_EQ(log["events"].back(), (Json{{"kind", "left"}, {"playerId", "p0"}}));
}

}  // namespace
}  // namespace glimmora::test
