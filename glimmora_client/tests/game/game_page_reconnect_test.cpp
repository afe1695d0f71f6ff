// An online game page whose connection drops: it finds its seat again on new connections (fakes
// here, with a fast back-off), takes no move meanwhile, carries on with the server's state in the
// same rows, and ends on the lost-connection panel after a refusal or the give-up time.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "fake_server_connection.h"
#include "game_page_fixture.h"
#include "glimmora_client/net/reconnect_schedule.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using std::chrono::milliseconds;

constexpr int kWaitMs = 5000;

// The delay doubles with the attempts made, 500, 1000, 2000, 4000, 8000, and stays there: five
// attempts would give 16000 but get 8000. An attempt may still start exactly at the minute, so
// 52000 + 8000 is allowed while 55500 + 8000 = 63500 gives no delay. The case with 40 attempts
// checks that plain doubling, far beyond a 32-bit number by then, does not spoil the limit.
TEST(ReconnectSchedule, BacksOffFromHalfASecondDoublingToEightAndStopsAfterAMinute) {
  const ReconnectPolicy policy;
  struct Case {
    int attemptsMade;
    int sinceDropMs;
    std::optional<int> delayMs;
  };
  const std::vector<Case> cases = {
      {0, 0, 500},
      {1, 500, 1000},
      {2, 1500, 2000},
      {3, 3500, 4000},
      {4, 7500, 8000},
      {5, 15500, 8000},
      {9, 47500, 8000},
      {40, 50000, 8000},
      {10, 52000, 8000},
      {10, 55500, std::nullopt},
      {10, 60000, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<milliseconds> delay =
        reconnectDelay(policy, c.attemptsMade, milliseconds(c.sinceDropMs));
    // Turns the delay into plain milliseconds so that a missing delay compares with std::nullopt
    // in the table and a failure prints a number.
    std::optional<int> got =
        delay ? std::optional<int>(static_cast<int>(delay->count())) : std::nullopt;
    EXPECT_EQ(got, c.delayMs) << c.attemptsMade << " attempts, " << c.sinceDropMs << " ms";
  }
}

const SeatAddress kSeat{"ws://127.0.0.1:9", kHuman.uuid(), "Ada", "R1"};

// An online page at the local player's turn whose reconnections go to fake connections.
class ReconnectFixture {
 public:
  // The seat is the address the page logs in to again, so it is set, with the policy and the
  // factory, before a test drops the connection. The empty seat list and the true make an online
  // page, which takes its players from the dealt state.
  explicit ReconnectFixture(ReconnectPolicy policy = fastPolicy())
      : fixture({}, dealtGame({kHuman, PlayerIdentity("p2", "Bo", "avatar_2")}), true) {
    fixture.givenRepository->seat = kSeat;
    fixture.page.connection().setReconnectPolicy(policy);
    // The url is noted before the refusal can throw, so urls counts the refused attempts too,
    // while connections holds just those that were made. Tests that expect no attempt at all
    // therefore look at urls.
    fixture.page.connection().setConnectionFactory([this](const QString& url) {
      urls.push_back(url);
      if (refuseToConnect) {
        throw GameException("Connection refused");
      }
      auto made = std::make_unique<FakeServerConnection>(url);
      // Keeps a bare pointer while ownership leaves with the returned unique_ptr. The pointer
      // dangles once the page deletes the connection, so a test must look at a dropped one at once
      // or hold it in a QPointer.
      connections.push_back(made.get());
      return made;
    });
  }

  // Delays of 1, 2 and then 4 ms let many attempts fit into the 300 ms before giving up. The
  // time-out of one attempt, 200 ms, has to stay below those 300 ms, or a hanging attempt would
  // use up the whole time and no second one would follow.
  static ReconnectPolicy fastPolicy() {
    return {.firstDelay = milliseconds(1),
            .longestDelay = milliseconds(4),
            .giveUpAfter = milliseconds(300),
            .attemptTimeout = milliseconds(200)};
  }

  // Waits as long as the policy goes on trying after a drop: an attempt still to come has come by
  // then, so its absence afterwards means none was made.
  void waitOutThePolicy() {
    const ReconnectPolicy policy = fastPolicy();
    QTest::qWait(static_cast<int>((policy.giveUpAfter + policy.attemptTimeout).count()));
  }

  // Code 1006 is WebSocket's mark for a connection that ended without a closing handshake, 1012
  // the one for a restarting service. The signal comes from the page's first repository; after a
  // reconnection the tests drop the fake connection itself.
  void drop(int closeCode = 1006) {
    emit fixture.repository->connectionLost("The server closed the connection", closeCode);
  }

  // The count starts at 1 and runs over all connections made since the fixture was built, not
  // since the last drop. If the wait fails, EXPECT_TRUE lets the function go on and at() throws
  // instead of reading past the end.
  FakeServerConnection& waitForAttempt(std::size_t count) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return connections.size() >= count; }, kWaitMs));
    return *connections.at(count - 1);
  }

  // The attempt logs in, joins and receives `state` from the server.
  void seat(FakeServerConnection& connection, const GameState& state) {
    // The order is that of the protocol: the page asks to join after the login is acknowledged,
    // and the state comes after the join. The settle at the end lets the page take the state in
    // before the test looks at it.
    connection.serverSends("login_ack", {{"playerId", kHuman.uuid()}});
    connection.serverSends("joined_room", {{"roomId", "R1"}});
    connection.serverSends("game_started", {{"initialState", state.toJson()}});
    fixture.settle();
  }

  GamePageFixture fixture;
  std::vector<QString> urls;
  std::vector<FakeServerConnection*> connections;
  bool refuseToConnect = false;
};

// Follows one page through two drops. The two spies watch the first tier's model from before the
// first drop, so a rebuilt or emptied list would show as a removal or a reset even if the cards
// were the same at the end.
TEST(GamePageReconnect, FindsTheSeatAgainAndCarriesOnWithTheServersStateInTheSameRows) {
  ReconnectFixture f;
  GamePageState& page = f.fixture.page;
  ASSERT_TRUE(page.board().isMyTurn());
  KeyedListModelBase* tier1 = page.board().tier1Cards();
  QSignalSpy removed(tier1, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(tier1, &QAbstractItemModel::modelReset);

  f.drop();
  EXPECT_TRUE(page.connection().isReconnecting());
  EXPECT_TRUE(page.connection().connectionLostReason().isEmpty());
  EXPECT_FALSE(page.connection().isQuietReconnect());
  // No move while the connection is down.
  EXPECT_FALSE(page.board().isMyTurn());
  // A tap that would normally choose a red token: it is the local player's turn in the state, and
  // the dropped connection alone makes it fail.
  page.selection().onTakeGem(Gem::red);
  EXPECT_TRUE(page.selection().selectedGems().empty());

  FakeServerConnection& attempt = f.waitForAttempt(1);
  EXPECT_EQ(page.connection().reconnectAttempt(), 1);
  EXPECT_EQ(f.urls.front(), kSeat.serverUrl);
  // Compares the whole list, so it also proves that the join request is held back until the login
  // is acknowledged, which the next two lines then trigger.
  EXPECT_EQ(attempt.requests, std::vector<std::string>{"login human-uuid Ada"});
  attempt.serverSends("login_ack", {{"playerId", kHuman.uuid()}});
  EXPECT_EQ(attempt.requests.back(), "join_room [R1]");

  // Meanwhile the other player moved: the server's state is the one carried on with.
  GameState moved = passTurn(passTurn(f.fixture.repository->currentState(), {}), {});
  // Two passes in a game of two bring the turn back to the local player, so moved differs from the
  // state before the drop and still has to make isMyTurn true.
  attempt.serverSends("joined_room", {{"roomId", "R1"}});
  attempt.serverSends("game_started", {{"initialState", moved.toJson()}});
  f.fixture.settle();
  EXPECT_FALSE(page.connection().isReconnecting());
  EXPECT_EQ(*page.state(), moved);
  EXPECT_TRUE(page.board().isMyTurn());
  EXPECT_EQ(f.fixture.lastMessage(), "Reconnected");
  EXPECT_EQ(removed.size(), 0);
  EXPECT_EQ(reset.size(), 0);

  // Moves go to the new connection.
  page.selection().onTakeGem(Gem::red);
  page.selection().confirm();
  ASSERT_EQ(attempt.actions.size(), 1u);
  EXPECT_EQ(attempt.actions[0]["type"], "take_gems");
  // The repository the page started with must receive nothing: a move applied there as well would
  // be played on a connection that is gone.
  EXPECT_TRUE(f.fixture.repository->applied().empty());

  // A second drop is found again from the new connection's seat.
  attempt.drop("gone again", 1006);
  EXPECT_TRUE(page.connection().isReconnecting());
  FakeServerConnection& second = f.waitForAttempt(2);
  // A fresh list with one login shows that the second attempt starts from the beginning on its own
  // connection, with the same player and name as the first.
  EXPECT_EQ(second.requests, std::vector<std::string>{"login human-uuid Ada"});
  f.seat(second, moved);
  EXPECT_FALSE(page.connection().isReconnecting());
  page.selection().onTakeGem(Gem::red);
  page.selection().confirm();
  EXPECT_EQ(second.actions.size(), 1u);
}

// An empty loginError lets the login through and sends the error at the join. A lasting refusal
// and a passing one occur at both steps, and all four arrive as the same kind of message, so
// neither the step nor the type can decide; the wording is what differs.
TEST(GamePageReconnect, ARefusalEndsOnThePanelWithTheServersMessageAPassingOneTriesAgain) {
  struct Case {
    std::string loginError;
    std::string joinError;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"", "Room R1 not found", true},
      {"Player \"human-uuid\" holds a seat in a room; only the player who took it can log in "
       "again, with the resume token the server gave at login",
       "", true},
      {"Player \"human-uuid\" is already connected", "", false},
      {"", "The server is shutting down; try again in a moment", false},
  };
  for (const Case& c : cases) {
    ReconnectFixture f;
    GamePageState& page = f.fixture.page;
    f.drop();
    FakeServerConnection& first = f.waitForAttempt(1);
    if (!c.loginError.empty()) {
      first.serverSends("error", {{"message", c.loginError}});
    } else {
      first.serverSends("login_ack", {{"playerId", kHuman.uuid()}});
      first.serverSends("error", {{"message", c.joinError}});
    }
    const std::string& message = c.loginError.empty() ? c.joinError : c.loginError;
    // The refused connection is closed (and deleted later, so it is looked at now).
    EXPECT_TRUE(first.closed()) << message;
    if (c.refused) {
      EXPECT_FALSE(page.connection().isReconnecting()) << message;
      EXPECT_EQ(page.connection().connectionLostReason().toStdString(), message);
      // A refusal offers no retry, unlike running out of time in the next test, where the same
      // panel does offer one.
      EXPECT_FALSE(page.connection().canRetry());
      EXPECT_EQ(f.fixture.lastMessage().toStdString(), "Connection lost: " + message);
      // A further attempt would come after a delay, so the count is compared once the policy's
      // whole time has passed; compared at once, it would be 1 even if the page went on trying.
      f.waitOutThePolicy();
      EXPECT_EQ(f.connections.size(), 1u) << message;
    } else {
      f.seat(f.waitForAttempt(2), f.fixture.repository->currentState());
      EXPECT_FALSE(page.connection().isReconnecting()) << message;
      EXPECT_TRUE(page.connection().connectionLostReason().isEmpty());
    }
  }
}

// Runs through both ways an attempt can fail without an answer: the factory throws, and a
// connection is made but stays silent. The first ends in the panel, the second is cut off by the
// time-out.
TEST(GamePageReconnect, AfterTheGiveUpTimeThePanelOffersTryAgainWhichStartsOver) {
  ReconnectFixture f;
  GamePageState& page = f.fixture.page;
  // Set before the drop, so each attempt up to the panel throws and connections stays empty. That
  // is why waitForAttempt(1) further down means the first attempt after the retry.
  f.refuseToConnect = true;
  f.drop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.connection().isReconnecting(); }, kWaitMs));
  // Three is a low bound: waits of 1, 2 and 4 ms give many more attempts in 300 ms, and the slack
  // keeps a slow machine from failing the test.
  EXPECT_GE(f.urls.size(), 3u);
  EXPECT_EQ(page.connection().connectionLostReason(), "Exception: Connection refused");
  EXPECT_TRUE(page.connection().canRetry());
  EXPECT_FALSE(page.board().isMyTurn());
  EXPECT_EQ(f.fixture.lastMessage(), "Connection lost: Exception: Connection refused");

  // A hanging attempt is dropped after its time-out; the next one gets through.
  f.refuseToConnect = false;
  page.connection().retryConnection();
  EXPECT_TRUE(page.connection().isReconnecting());
  EXPECT_TRUE(page.connection().connectionLostReason().isEmpty());
  // The page deletes the connection some time after closing it. A QPointer turns null then, so the
  // condition below can be polled at either moment, where a bare pointer would be read after
  // deletion.
  QPointer<FakeServerConnection> hanging(&f.waitForAttempt(1));
  // Dropped: closed, then deleted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hanging.isNull() || hanging->closed(); }, kWaitMs));
  f.seat(f.waitForAttempt(2), f.fixture.repository->currentState());
  EXPECT_FALSE(page.connection().isReconnecting());
  EXPECT_TRUE(page.board().isMyTurn());
}

// The close code 1012 makes the reconnection quiet. If it succeeds soon the player sees no message
// at all, not even the "Reconnected" that follows an ordinary drop.
TEST(GamePageReconnect, ARestartingServerIsWaitedForQuietlyAtFirst) {
  ReconnectFixture f;
  GamePageState& page = f.fixture.page;
  f.drop(1012);
  EXPECT_TRUE(page.connection().isQuietReconnect());
  f.seat(f.waitForAttempt(1), f.fixture.repository->currentState());
  EXPECT_FALSE(page.connection().isReconnecting());
  EXPECT_TRUE(f.fixture.messages.isEmpty());

  // A restart that takes long is shown like any drop.
  f.fixture.repository->seat.reset();
  // With the first repository's seat cleared, the address for this second search has to come from
  // the connection now in use, connections[0], which the page still owns here.
  f.refuseToConnect = true;
  f.connections[0]->drop("Server restarting", 1012);
  // Waits for the fourth attempt, about 1 + 2 + 4 ms of delays after the first, well inside the
  // 300 ms. By then the page must still be trying but no longer quietly.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.connection().reconnectAttempt() > 3; }, kWaitMs));
  EXPECT_TRUE(page.connection().isReconnecting());
  EXPECT_FALSE(page.connection().isQuietReconnect());
}

// Two fixtures in their own blocks, so that the first page is gone before the second starts. The
// first closes the page in the middle of an attempt, the second drops the connection after the
// game has ended.
TEST(GamePageReconnect, ClosingThePageDropsTheAttemptAndAFinishedGameIsNotReconnected) {
  {
    ReconnectFixture f;
    f.drop();
    FakeServerConnection& attempt = f.waitForAttempt(1);
    f.fixture.page.close();
    // Looked at right after close(), while the pointer is still good; afterwards the test reads
    // just the number of connections.
    EXPECT_TRUE(attempt.closed());
    f.waitOutThePolicy();
    EXPECT_EQ(f.connections.size(), 1u);
  }
  {
    ReconnectFixture f;
    GameState finished =
        f.fixture.repository->currentState().copyWith({.status = GameStatus::finished});
    f.fixture.repository->publish(finished);
    // The page has to have taken in the finished state before the drop, since that state is what
    // keeps it from reconnecting.
    f.fixture.settle();
    f.drop();
    EXPECT_FALSE(f.fixture.page.connection().isReconnecting());
    f.waitOutThePolicy();
    EXPECT_TRUE(f.urls.empty());
  }
}

}  // namespace
}  // namespace glimmora
