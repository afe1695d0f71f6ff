// The turn's clock as the players are told it: every state carries the time the turn has left
// as the server counts it, on a fresh turn, after a restart and on a return to the seat.
#include "restored_table.h"

namespace glimmora::test {
namespace {

// The "turnEndsInMs" of each state message among the messages.
std::vector<std::int64_t> turnEnds(const std::vector<Json>& messages) {
  std::vector<std::int64_t> ends;
  for (const Json& message : messages) {
    if (message["type"] == "game_started" || message["type"] == "game_update") {
      ends.push_back(message["data"]["turnEndsInMs"].get<std::int64_t>());
    }
  }
  return ends;
}

TEST(ServerClockTest, EveryStateTellsTheTimeTheTurnHasLeft) {
  // The record was written with 12,345 ms left of p0's turn of 60 s.
  const RoomRecord record = midGameRecord();
  const std::int64_t left = record.turnMillisLeft;
  const std::int64_t full = record.turnSeconds * 1000;
  struct Case {
    const char* name;
    // Each step: who acts ("return" takes the seat again, "pass" plays a pass), and the bounds
    // of the time each seat that is there is told.
    std::vector<std::pair<std::size_t, const char*>> steps;
    std::int64_t atLeast;
    std::int64_t atMost;
  };
  // The clock runs for real meanwhile: a second is far more than a step takes.
  const std::vector<Case> cases = {
      {"after a restart, the first back", {{0, "return"}}, left - 1000, left},
      {"after a restart, the second back", {{0, "return"}, {1, "return"}}, left - 1000, left},
      {"a fresh turn", {{0, "return"}, {1, "return"}, {0, "pass"}}, full - 1000, full},
      {"back in a fresh turn",
       {{0, "return"}, {1, "return"}, {0, "pass"}, {1, "drop"}, {1, "return"}},
       full - 1000,
       full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoredTable table(record);
    std::vector<std::int64_t> told;
    for (const auto& [seat, step] : c.steps) {
      std::string what = step;
      if (what == "return") {
        told = turnEnds(table.returnTo(seat));
      } else if (what == "drop") {
        table.drop(seat);
        continue;
      } else {
        table.act(seat, Json{{"type", what}, {"playerId", table.id(seat)}});
        told = turnEnds(table.received(seat));
      }
      ASSERT_EQ(told.size(), 1u);
    }
    EXPECT_GE(told[0], c.atLeast);
    EXPECT_LE(told[0], c.atMost);
  }
}

}  // namespace
}  // namespace glimmora::test
