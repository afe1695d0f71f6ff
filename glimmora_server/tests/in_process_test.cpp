// The server's sessions and rooms driven without sockets: a handler that throws closes only its
// own connection and undoes what it changed, shutdown refuses new rooms, and rooms count per
// host.
#include <gtest/gtest.h>

#include <boost/asio/post.hpp>

#include "glimmora_server/guarded_run.h"
#include "glimmora_server/room.h"
#include "glimmora_server/testing/in_process_server.h"

namespace glimmora::testing {
namespace {

namespace websocket = boost::beast::websocket;

// Runs real sessions and rooms on one event loop inside the test, with scripted or failing
// connections in place of sockets. A test types a JSON frame, lets the server settle so that the
// queued work runs, and then looks through the messages received, newest first, for the type it
// expects. Faults are injected where a message is sent: FragileConnection throws inside a room's
// broadcast, BrokenTransportSession inside a session's own answer. The tests then check both that
// the fault was contained and that the server's state still lets play go on.
Json lastOfType(const std::vector<std::string>& messages, const std::string& type) {
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    Json message = Json::parse(*it);
    if (message["type"] == type) {
      return message["data"];
    }
  }
  return nullptr;
}

std::string frame(const std::string& type, Json payload) {
  return Json{{"type", type}, {"payload", std::move(payload)}}.dump();
}

// A connection whose send throws while armed: the fault a room must survive.
class FragileConnection final : public Connection {
 public:
  explicit FragileConnection(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const override { return id_; }
  void send(OutgoingMessage message) override {
    // Throws before the message is recorded, so a failed send leaves no trace in received.
    if (throwOnSend) {
      throw std::runtime_error("send failed");
    }
    received.push_back(*message);
  }
  void finishRequest() override {}
  void finishJoin(bool) override {}
  void failRequest() override { failed = true; }
  void roomClosed(const std::string&) override {}

  bool throwOnSend = false;
  bool failed = false;
  std::vector<std::string> received;

 private:
  std::uint64_t id_;
};

class InProcessTest : public ::testing::Test {
 protected:
  InProcessTest() : server_(limits(), [this](std::string_view line) { log_.emplace_back(line); }) {}

  static ServerLimits limits() {
    ServerLimits limits;
    // Low enough for the allowance test to use up with two rooms and be refused the third.
    limits.roomsPerHostPerMinute = 2;
    return limits;
  }

  // Takes the login's answers off the session, so that a test's later checks see only what its own
  // requests brought.
  std::shared_ptr<ScriptedSession> loggedIn(const std::string& playerId,
                                            const std::string& host = "192.0.2.1") {
    auto session = server_.connect(host);
    session->type(frame("login", {{"playerId", playerId}, {"name", playerId}}));
    server_.settle();
    EXPECT_TRUE(lastOfType(session->takeReceived(), "login_ack").is_object());
    return session;
  }

  // Gives a text even when no error came, so a comparison that fails says "(no error)" instead of
  // stopping on a null value.
  std::string errorAfter(ScriptedSession& session, const std::string& text) {
    EXPECT_TRUE(session.type(text));
    server_.settle();
    Json error = lastOfType(session.takeReceived(), "error");
    return error.is_object() ? error["message"].get<std::string>() : "(no error)";
  }

  bool logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  // Declared before server_, whose log callback appends to it: members are built in order and
  // destroyed in reverse, so the log outlives the server that writes to it.
  std::vector<std::string> log_;
  InProcessServer server_;
};

// A session whose transport fails on the first message it is given to write.
class BrokenTransportSession final : public ClientSession {
 public:
  // The id 99 and the name "broken" are what the test looks for in the log line.
  BrokenTransportSession(ServerContext& context, Strand strand)
      : ClientSession(context, strand, 99, "broken", "192.0.2.9") {}
  void type(std::string_view text) { receive(text); }
  std::optional<websocket::close_code> closed;

 protected:
  void deliver(OutgoingMessage) override { throw std::runtime_error("no buffer"); }
  void readNext() override {}
  // There is no socket whose closing must be awaited, so the end is reported at once.
  void closeWith(websocket::close_code code, const std::string&) override {
    closed = code;
    ended();
  }
};

TEST_F(InProcessTest, AThrowingTransportClosesOnlyItsOwnConnection) {
  auto broken = std::make_shared<BrokenTransportSession>(
      server_.context(), newStrand(server_.context().io, server_.context().threads));
  // The frame is handled within this call, so the close code can be checked without settling the
  // server first.
  broken->type(frame("login", {{"playerId", "p0"}, {"name", "P"}}));
  EXPECT_EQ(broken->closed, websocket::close_code::internal_error);
  EXPECT_TRUE(logged("#99 broken unexpected error handling a message"));

  // Its player id is free again and the server serves everyone else.
  auto next = loggedIn("p0");
  EXPECT_EQ(errorAfter(*next, frame("start_game", {})), "Join a room first");
}

TEST_F(InProcessTest, ARoomUndoesAnActionThatFailedHalfWayAndClosesWhoSentIt) {
  auto host = std::make_shared<FragileConnection>(1);
  auto guest = std::make_shared<FragileConnection>(2);
  // The room is made through the registry directly, because the fragile connections are not
  // sessions and cannot send a create_room frame.
  std::shared_ptr<Room> room =
      server_.rooms()
          .create(server_.context(), 60, host, LoginRequest{"p0", "Ann"}, "192.0.2.1")
          .room;
  room->join(guest, LoginRequest{"p1", "Bo"});
  room->start(host);
  server_.settle();

  // A reservation draws the replacement card; the guest's connection then fails mid-broadcast.
  Json started = lastOfType(host->received, "game_started");
  // The card is read from the dealt board, so the reservation names a card that is there whatever
  // the shuffle.
  std::string cardId = started["initialState"]["tier1Cards"][0]["id"].get<std::string>();
  Json reserve{{"type", "reserve_card"}, {"playerId", "p0"}, {"cardId", cardId}};
  guest->throwOnSend = true;
  room->act(host, reserve);
  server_.settle();
  EXPECT_TRUE(host->failed);
  EXPECT_TRUE(logged("unexpected error applying an action"));
  // The host was sent the move before the guest's send threw, so this is the state that was then
  // undone, with the replacement card already on the board.
  Json failedAttempt = lastOfType(host->received, "game_update")["state"];

  // Still p0's turn with the card on the board: the same reservation now draws the same card.
  guest->throwOnSend = false;
  host->received.clear();
  room->act(host, reserve);
  server_.settle();
  // The guest recorded nothing of the failed broadcast, so this update can only come from the
  // retry.
  Json retried = lastOfType(guest->received, "game_update")["state"];
  ASSERT_TRUE(retried.is_object());
  EXPECT_EQ(retried["turnIndex"], 1);
  EXPECT_EQ(retried["tier1Cards"], failedAttempt["tier1Cards"]);
  // One card fewer, not two: the card drawn by the failed attempt went back to the deck. The
  // matching board above shows that it also went back to the same place.
  EXPECT_EQ(retried["tier1DeckCount"], started["initialState"]["tier1DeckCount"].get<int>() - 1);
}

TEST(GuardedRun, AHandlerThatThrowsIsLoggedAndTheLoopGoesOn) {
  std::vector<std::string> lines;
  ServerLog log([&](std::string_view line) { lines.emplace_back(line); });
  boost::asio::io_context io;
  bool ranAfter = false;
  boost::asio::post(io, [] { throw std::logic_error("handler fault"); });
  boost::asio::post(io, [&] { ranAfter = true; });
  // Returns when no work is left. The second handler was posted after the throwing one, so it runs
  // only if the loop is entered again after the exception.
  runGuarded(io, log);
  EXPECT_TRUE(ranAfter);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("handler fault"), std::string::npos);
}

// Both players log in and the room is made before the stop, so each refusal below comes from the
// stopping and not from a missing login.
TEST_F(InProcessTest, OnceStoppingNoLoginRoomOrJoinIsAccepted) {
  auto host = loggedIn("p0");
  auto late = loggedIn("p1");
  host->type(frame("create_room", {{"roomId", nullptr}}));
  server_.settle();
  std::string roomId = lastOfType(host->takeReceived(), "room_created")["roomId"];
  // Taking the rooms also makes the registry refuse new ones; the callback given to shutdown has
  // nothing to do here.
  for (const auto& room : server_.rooms().stopAndTakeAll()) {
    room->shutdown([](bool) {});
  }
  auto newcomer = server_.connect();
  EXPECT_EQ(errorAfter(*newcomer, frame("login", {{"playerId", "p2"}, {"name", "P"}})),
            "The server is shutting down; try again in a moment");
  EXPECT_EQ(errorAfter(*late, frame("create_room", {{"roomId", nullptr}})),
            "The server is shutting down; try again in a moment");
  EXPECT_EQ(errorAfter(*late, frame("join_room", {{"roomId", roomId}})),
            "The server is shutting down; try again in a moment");
}

TEST_F(InProcessTest, EachHostHasItsOwnAllowanceOfRooms) {
  auto create = [&](ScriptedSession& session) {
    session.type(frame("create_room", {{"roomId", nullptr}}));
    server_.settle();
    std::vector<std::string> answers = session.takeReceived();
    Json error = lastOfType(answers, "error");
    // Each room is left at once, so the next request may create another.
    session.drop();
    return error.is_object() ? error["message"].get<std::string>() : "created";
  };
  for (const char* expected : {"created", "created",
                               "Too many rooms created from your address; you may create 2 a "
                               "minute, so try again shortly"}) {
    // Each round is a new connection from the same address, so the third is refused only if the
    // count of 2 belongs to the host and outlives the sessions and their rooms.
    EXPECT_EQ(create(*loggedIn("busy" + std::to_string(log_.size()), "192.0.2.1")), expected);
  }
  // Comes after the first host has used up its allowance, to show that the refusal does not spread
  // to another address.
  EXPECT_EQ(create(*loggedIn("other", "198.51.100.7")), "created");
}

}  // namespace
}  // namespace glimmora::testing
