// The seat table without a room or a strand: who may take a seat, the numbering when one is
// given up, and the kept seats of players who dropped before the start.
#include "glimmora_server/room_seats.h"

#include <gtest/gtest.h>

#include "glimmora_server/testing/in_process_server.h"

namespace glimmora::testing {
namespace {

using Taken = RoomSeats::Taken;
using namespace std::chrono_literals;

// Each test fills its own RoomSeats; the server is there only to supply Connection objects for the
// seats.
class RoomSeatsTest : public ::testing::Test {
 protected:
  std::shared_ptr<Connection> connection() { return server_.connect(); }
  // "id:avatar" of each seat, in order.
  static std::vector<std::string> table(const RoomSeats& seats) {
    std::vector<std::string> result;
    for (const RoomSeats::Seat& seat : seats) {
      result.push_back(seat.identity.uuid() + ":" + seat.identity.avatarId());
    }
    return result;
  }

  InProcessServer server_;
};

TEST_F(RoomSeatsTest, WhoMayTakeASeat) {
  struct Case {
    const char* name;
    std::vector<std::string> seated;
    std::string asking;
    bool started;
    Taken taken;
    std::vector<std::string> after;
  };
  // Only the added row changes the table: a refusal or a return leaves it as it was. The avatar
  // ids follow the seat order, counted from 1.
  const std::vector<Case> cases = {
      {"a newcomer before the start", {"a"}, "b", false, Taken::added, {"a:1", "b:2"}},
      {"a newcomer once started", {"a", "b"}, "c", true, Taken::started, {"a:1", "b:2"}},
      {"the fifth", {"a", "b", "c", "d"}, "e", false, Taken::full, {"a:1", "b:2", "c:3", "d:4"}},
      {"a player back before the start", {"a", "b"}, "b", false, Taken::returned, {"a:1", "b:2"}},
      {"a player back in the game", {"a", "b"}, "a", true, Taken::returned, {"a:1", "b:2"}},
      {"a player back in a full room",
       {"a", "b", "c", "d"},
       "d",
       false,
       Taken::returned,
       {"a:1", "b:2", "c:3", "d:4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomSeats seats;
    for (const std::string& id : c.seated) {
      // A failed seating ends the whole test, since the case would otherwise start from the wrong
      // table.
      ASSERT_EQ(seats.take(id, id, connection(), false), Taken::added);
    }
    // A returning player asks on a new connection too, so finding the seat by it below shows that
    // the seat now belongs to that connection.
    std::shared_ptr<Connection> asking = connection();
    EXPECT_EQ(seats.take(c.asking, c.asking, asking, c.started), c.taken);
    EXPECT_EQ(table(seats), c.after);
    bool seated = c.taken == Taken::added || c.taken == Taken::returned;
    EXPECT_EQ(seats.of(asking.get()) != nullptr, seated);
    // After a refusal of() gives null, which must not be dereferenced.
    if (seated) {
      EXPECT_EQ(seats.of(asking.get())->identity.uuid(), c.asking);
    }
  }
}

TEST_F(RoomSeatsTest, AGivenUpSeatMovesTheOthersUpAndTheNextBecomesHost) {
  RoomSeats seats;
  for (const char* id : {"a", "b", "c"}) {
    seats.take(id, id, connection(), false);
  }
  EXPECT_EQ(seats.remove(0), "a");
  EXPECT_EQ(table(seats), (std::vector<std::string>{"b:1", "c:2"}));
  EXPECT_EQ(seats.host().identity.uuid(), "b");
  EXPECT_TRUE(seats.isHost(*seats.of(seats.host().connection.get())));
  // Index 1 is c only because the first removal moved it up from 2.
  EXPECT_EQ(seats.remove(1), "c");
  EXPECT_EQ(table(seats), (std::vector<std::string>{"b:1"}));
}

TEST_F(RoomSeatsTest, DroppedSeatsAreKeptUntilTheirTimeThenOverdueLastFirst) {
  RoomSeats seats;
  std::vector<std::shared_ptr<Connection>> connections;
  for (const char* id : {"a", "b", "c", "d"}) {
    // Held here so that the raw pointers used for the lookups below stay valid; connections[i]
    // belongs to seat i.
    connections.push_back(connection());
    seats.take(id, id, connections.back(), false);
  }
  auto now = RoomSeats::Clock::now();
  // The drops are not in order of their times, so the earliest release, d's at 5 s, is not that of
  // the first seat dropped.
  seats.drop(*seats.of(connections[1].get()), now + 10s);
  seats.drop(*seats.of(connections[3].get()), now + 5s);
  seats.drop(*seats.of(connections[2].get()), now + 20s);
  EXPECT_TRUE(seats.anyoneConnected());
  EXPECT_EQ(seats.nextRelease(), now + 5s);
  EXPECT_TRUE(seats.overdue(now).empty());
  // b's time is exactly now + 10s and already counts as overdue; c's 20 s does not. With the
  // highest index first, removing 3 and then 1 works, whereas removing 1 first would move d to 2.
  EXPECT_EQ(seats.overdue(now + 10s), (std::vector<std::size_t>{3, 1}));

  // A player back before their time keeps their seat and is no longer overdue.
  std::shared_ptr<Connection> bBack = connection();
  EXPECT_EQ(seats.take("b", "b", bBack, false), Taken::returned);
  EXPECT_EQ(seats.overdue(now + 10s), (std::vector<std::size_t>{3}));

  // At the start every kept seat stays with its player.
  seats.keepEveryone();
  EXPECT_FALSE(seats.nextRelease());
  // c and d are still away, but their 20 s and 5 s no longer apply.
  EXPECT_TRUE(seats.overdue(now + 1h).empty());
  // With no release time given, a is away without a limit; b, back on bBack, is now the only one
  // connected.
  seats.drop(*seats.of(connections[0].get()), std::nullopt);
  EXPECT_TRUE(seats.anyoneConnected());
  seats.drop(*seats.of(bBack.get()), std::nullopt);
  EXPECT_FALSE(seats.anyoneConnected());
}

}  // namespace
}  // namespace glimmora::testing
