// How a game ends apart from its rules: a player resigns, or the players still at the table
// claim the seat of one who stays away; the standings each end gives, and what the data file
// keeps of it.
#include <thread>

#include "kept_records.h"
#include "restored_table.h"

namespace glimmora::test {
namespace {

std::vector<Json> allOf(const std::vector<Json>& messages, const std::string& type) {
  std::vector<Json> found;
  for (const Json& message : messages) {
    if (message["type"] == type) {
      found.push_back(message["data"]);
    }
  }
  return found;
}

Json lastOf(const std::vector<Json>& messages, const std::string& type) {
  std::vector<Json> found = allOf(messages, type);
  return found.empty() ? Json() : found.back();
}

std::string errorIn(const std::vector<Json>& messages) {
  Json error = lastOf(messages, "error");
  return error.is_null() ? "(no error)" : error["message"].get<std::string>();
}

// "p0:1:won p2:2:resigned", with each seat's points and cards checked to be counts.
std::string standingsLine(const Json& standings) {
  std::string line;
  for (const Json& seat : standings) {
    EXPECT_GE(seat["points"].get<int>(), 0);
    EXPECT_GE(seat["cards"].get<int>(), 0);
    line += (line.empty() ? "" : " ") + seat["playerId"].get<std::string>() + ":" +
            std::to_string(seat["place"].get<int>()) + ":" + seat["result"].get<std::string>();
  }
  return line;
}

Json pass(const std::string& playerId) {
  return Json{{"type", "pass"}, {"playerId", playerId}};
}

Json claimOf(std::size_t seat, const char* decision) {
  return Json{{"seat", seat}, {"decision", decision}};
}

// A game of three (the turn is p2's) whose players have all taken their seats again; the
// messages that brought are read.
void everyoneBack(RestoredTable& table, std::size_t seats = 3) {
  for (std::size_t seat = 0; seat < seats; ++seat) {
    table.returnTo(seat);
  }
  for (std::size_t seat = 0; seat < seats; ++seat) {
    table.received(seat);
  }
}

TEST(ServerEndingsTest, AResignedSeatIsSkippedAndTheLastSeatInTheGameWins) {
  KeptRecords store;
  RestoredTable table(midGameRecord("ABCD2345", 3), {}, &store);
  everyoneBack(table);

  table.type(1, "resign", {});
  EXPECT_EQ(lastOf(table.received(1), "game_event"),
            (Json{{"kind", "resigned"}, {"playerId", "p1"}}));
  std::vector<Json> seen = table.received(0);
  EXPECT_EQ(lastOf(seen, "game_event"), (Json{{"kind", "resigned"}, {"playerId", "p1"}}));
  EXPECT_EQ(lastOf(seen, "room_update")["seats"][1]["out"], "resigned");
  EXPECT_EQ(store.records.back().seats[1].standing.out, SeatOut::resigned);

  // p1's turn passes at once, as an update of its own.
  table.act(2, pass("p2"));
  table.act(0, pass("p0"));
  std::vector<Json> updates = allOf(table.received(2), "game_update");
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_FALSE(updates[1].contains("skipped"));
  EXPECT_EQ(updates[2]["skipped"], "p1");
  EXPECT_EQ(updates[2]["state"]["turnIndex"], 2);

  table.act(1, pass("p1"));
  EXPECT_EQ(errorIn(table.received(1)), "You have resigned from this game");
  table.type(1, "resign", {});
  EXPECT_EQ(errorIn(table.received(1)), "You have already resigned");

  // A player back at the table reads both in the log.
  table.drop(0);
  Json log = lastOf(table.returnTo(0), "game_log");
  EXPECT_NE(log.dump().find(R"({"kind":"resigned","playerId":"p1"})"), std::string::npos);
  EXPECT_NE(log.dump().find(R"({"kind":"pass","playerId":"p1","skipped":true})"),
            std::string::npos);

  // With p2 gone too, p0 is the only seat left in the game: it is over, and p0 won, whatever
  // the points.
  table.type(2, "resign", {});
  Json end = lastOf(table.received(0), "game_update");
  EXPECT_EQ(end["state"]["status"], "finished");
  EXPECT_EQ(end["turnEndsInMs"], 0);
  EXPECT_EQ(standingsLine(end["standings"]), "p0:1:won p2:2:resigned p1:3:resigned");
  EXPECT_EQ(store.records.back().status, RoomStatus::finished);
  table.type(2, "resign", {});
  EXPECT_EQ(errorIn(table.received(2)), "The game is over");
}

// Only a seated player of a game under way may resign or claim a seat.
TEST(ServerEndingsTest, ResigningAndClaimingNeedAGameUnderWay) {
  RestoredTable table(midGameRecord());
  auto session = [&](const std::string& playerId) {
    auto client = table.server().connect();
    client->type(
        Json{{"type", "login"}, {"payload", {{"playerId", playerId}, {"name", "Q"}}}}.dump());
    table.server().settle();
    client->takeReceived();
    return client;
  };
  auto inLobby = session("q0");
  inLobby->type(R"({"type":"create_room"})");
  auto nowhere = session("q1");
  table.server().settle();
  struct Case {
    testing::ScriptedSession* who;
    std::string message;
    std::string refusal;
  };
  const std::string claim = R"({"type":"claim","payload":{"seat":1,"decision":"end"}})";
  const std::vector<Case> cases = {
      {inLobby.get(), R"({"type":"resign"})", "Game has not started"},
      {inLobby.get(), claim, "Game has not started"},
      {inLobby.get(), R"({"type":"play_again"})",
       "No game has been played in this room yet; the host starts the first one"},
      {nowhere.get(), R"({"type":"resign"})", "Join a room first"},
      {nowhere.get(), claim, "Join a room first"},
      {nowhere.get(), R"({"type":"play_again"})", "Join a room first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    c.who->takeReceived();
    ASSERT_TRUE(c.who->type(c.message));
    table.server().settle();
    std::vector<Json> messages;
    for (const std::string& text : c.who->takeReceived()) {
      messages.push_back(Json::parse(text));
    }
    EXPECT_EQ(errorIn(messages), c.refusal);
  }
}

TEST(ServerEndingsTest, ASeatIsClaimedOnlyWhenItsPlayerHasBeenAwayLongEnough) {
  RestoredTable table(midGameRecord("ABCD2345", 3));
  // p2 stays away, since the restart: 120 s by default.
  table.returnTo(0);
  table.returnTo(1);
  struct Case {
    std::size_t who;
    Json payload;
    std::string refusal;
  };
  const std::string shape =
      R"(claim needs a "seat" from 0 to 3 and a "decision": "end" or "continue")";
  const std::vector<Case> cases = {
      {0, claimOf(2, "end"), "\"Player 2\" can be claimed in 120 s"},
      {0, claimOf(1, "continue"), "\"Bö €\" is connected"},
      {0, claimOf(0, "end"), "You cannot claim your own seat"},
      {0, claimOf(3, "end"), "There is no seat 3 at this table"},
      {0, claimOf(4, "end"), shape},
      {0, Json{{"seat", -1}, {"decision", "end"}}, shape},
      {0, Json{{"seat", "2"}, {"decision", "end"}}, shape},
      {0, Json{{"seat", 1.5}, {"decision", "end"}}, shape},
      {0, Json{{"seat", 2}, {"decision", "stop"}}, shape},
      {0, Json{{"seat", 2}}, shape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload.dump());
    table.received(c.who);
    table.type(c.who, "claim", c.payload);
    EXPECT_EQ(errorIn(table.received(c.who)), c.refusal);
  }
  table.type(1, "resign", {});
  table.received(1);
  table.type(1, "claim", claimOf(2, "end"));
  EXPECT_EQ(errorIn(table.received(1)), "You have resigned from this game");
}

// With no wait, so that the seat of the player still away can be claimed at once.
RoomRecord claimableRecord() {
  RoomRecord record = midGameRecord("ABCD2345", 3);
  record.awayLimitSeconds = 0;
  return record;
}

TEST(ServerEndingsTest, TheMajorityOfThePlayersStillThereEndsTheGame) {
  KeptRecords store;
  RestoredTable table(claimableRecord(), {}, &store);
  table.returnTo(0);
  table.returnTo(1);
  table.received(0);

  table.type(0, "claim", claimOf(2, "continue"));
  EXPECT_EQ(lastOf(table.received(1), "claim_vote"), (Json{{"seat", 2},
                                                           {"playerId", "p2"},
                                                           {"votes", {{"p0", "continue"}}},
                                                           {"voters", 2},
                                                           {"result", "open"}}));
  // One each way among two: everyone answered, and nothing was decided.
  table.type(1, "claim", claimOf(2, "end"));
  EXPECT_EQ(lastOf(table.received(0), "claim_vote")["result"], "undecided");

  table.type(0, "claim", claimOf(2, "end"));
  table.type(1, "claim", claimOf(2, "end"));
  std::vector<Json> seen = table.received(0);
  Json decided = lastOf(seen, "claim_vote");
  EXPECT_EQ(decided["result"], "end");
  EXPECT_EQ(decided["votes"], (Json{{"p0", "end"}, {"p1", "end"}}));
  Json end = lastOf(seen, "game_update");
  EXPECT_EQ(end["state"]["status"], "finished");
  // Neither has points or cards yet: they share the first place.
  EXPECT_EQ(standingsLine(end["standings"]), "p0:1:won p1:1:won p2:3:away");
  EXPECT_EQ(store.records.back().seats[2].standing.out, SeatOut::away);
  EXPECT_EQ(store.records.back().awayLimitSeconds, 0);
  table.type(1, "claim", claimOf(2, "end"));
  EXPECT_EQ(errorIn(table.received(1)), "The game is over");
}

TEST(ServerEndingsTest, AClaimToGoOnPassesTheAwaySeatUntilItsPlayerIsBack) {
  KeptRecords store;
  RestoredTable table(claimableRecord(), {}, &store);
  table.returnTo(0);
  table.returnTo(1);
  table.type(0, "claim", claimOf(2, "continue"));
  table.type(1, "claim", claimOf(2, "continue"));
  std::vector<Json> seen = table.received(0);
  EXPECT_EQ(lastOf(seen, "claim_vote")["result"], "continue");
  EXPECT_EQ(lastOf(seen, "room_update")["seats"][2]["skipped"], true);
  // It was p2's turn: passed at once.
  Json skipped = lastOf(seen, "game_update");
  EXPECT_EQ(skipped["skipped"], "p2");
  EXPECT_EQ(skipped["state"]["turnIndex"], 0);
  EXPECT_TRUE(store.records.back().seats[2].standing.skipped);
  table.type(0, "claim", claimOf(2, "continue"));
  EXPECT_EQ(errorIn(table.received(0)), "\"Player 2\"'s turns already pass while they are away");

  // Back, p2 plays again: the turn waits for it.
  table.returnTo(2);
  table.act(0, pass("p0"));
  table.act(1, pass("p1"));
  Json waiting = lastOf(table.received(2), "game_update");
  EXPECT_EQ(waiting["state"]["turnIndex"], 2);
  EXPECT_FALSE(waiting.contains("skipped"));
}

TEST(ServerEndingsTest, AClaimLapsesUnansweredAndEndsWhenThePlayerIsBack) {
  ServerLimits limits;
  limits.claimVoteTimeout = std::chrono::milliseconds(1);
  RestoredTable table(claimableRecord(), limits);
  table.returnTo(0);
  table.returnTo(1);
  table.type(0, "claim", claimOf(2, "end"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  table.server().settle();
  EXPECT_EQ(lastOf(table.received(1), "claim_vote")["result"], "lapsed");

  limits.claimVoteTimeout = std::chrono::minutes(1);
  RestoredTable again(claimableRecord(), limits);
  again.returnTo(0);
  again.returnTo(1);
  again.type(0, "claim", claimOf(2, "end"));
  again.returnTo(2);
  EXPECT_EQ(lastOf(again.received(1), "claim_vote")["result"], "back");
  again.type(1, "claim", claimOf(2, "end"));
  EXPECT_EQ(errorIn(again.received(1)), "\"Player 2\" is connected");
}

// The data file keeps who resigned and who is skipped: after a restart both still pass at once.
TEST(ServerEndingsTest, ResignedAndSkippedSeatsStaySoAfterARestart) {
  RoomRecord record = midGameRecord("ABCD2345", 4);
  record.seats[3].standing = SeatStanding{SeatOut::resigned, 1, false};
  record.seats[1].standing = SeatStanding{SeatOut::none, 0, true};
  // The turn is p2's.
  RoomRecord read = decodeRoomRecord(encodeRoomRecord(record), ServerLimits{});
  RestoredTable table(read);
  table.returnTo(0);
  table.returnTo(2);
  table.received(0);
  table.act(2, pass("p2"));
  std::vector<Json> updates = allOf(table.received(0), "game_update");
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1]["skipped"], "p3");
  EXPECT_EQ(updates[1]["state"]["turnIndex"], 0);
  EXPECT_EQ(updates[1]["seats"][3]["out"], "resigned");
  table.act(0, pass("p0"));
  updates = allOf(table.received(0), "game_update");
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1]["skipped"], "p1");
  EXPECT_EQ(updates[1]["state"]["turnIndex"], 2);
}

}  // namespace
}  // namespace glimmora::test
