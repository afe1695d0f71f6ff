// The online repository over its server connection, against a scripted server on loopback: the
// exact frames they send, how they read every kind of server message, malformed ones, and the
// connection failing or dropping.
#include "glimmora_client/repository/remote_game_repository.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <mutex>

#include "fake_server_connection.h"
#include "glimmora_client/net/websocket_connection.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"
#include "loopback_ws_server.h"

namespace glimmora::test {
namespace {

// Runs a real repository and its WebSocketConnection against a loopback server whose frames the
// tests write by hand. The fixture records states and events in one sequence, so tests can check
// order as well as content, and gathers errors and losses separately. Log lines are captured
// through a replaced Qt message handler, because a malformed message publishes nothing and can
// only be seen there. Network results arrive through the event loop, so a test sends, waits on a
// condition and then reads the records. One test swaps in a fake connection to inject messages
// after a close.
constexpr int kPatienceMs = 10000;

// The diagnostic lines written while a test runs.
std::mutex logMutex;
// Shared by the whole process and guarded by logMutex; a test that searches it has to empty it
// first if an older line could match.
QStringList logged;

// Qt calls the handler on whichever thread writes the line, so the append is made under the lock.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
  std::lock_guard lock(logMutex);
  logged.append(message);
}

// Matches only the start of a line, so tests pin the kind of failure and not the wording of its
// details. It looks at everything logged since the last clear.
bool loggedLineStartingWith(const QString& prefix) {
  std::lock_guard lock(logMutex);
  return std::any_of(logged.begin(), logged.end(),
                     [&](const QString& line) { return line.startsWith(prefix); });
}

// Gives a complete two-player state as JSON. The id is replaced with a chosen one so that a test
// can tell several states apart in the published sequence.
Json dealtState(const std::string& id = "g1") {
  GameSetupResult setup = GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "Ann", "1"), PlayerIdentity("p1", "Bo", "2")});
  return setup.state.copyWith({.id = id}).toJson();
}

QString frame(const Json& message) {
  return QString::fromStdString(message.dump());
}

class RemoteGameRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // The list outlives each test; without this a line from an earlier test could satisfy a
      // search in this one.
      std::lock_guard lock(logMutex);
      logged.clear();
    }
    // The handler is process-wide, so the previous one is kept and put back in TearDown.
    previousHandler_ = qInstallMessageHandler(captureLog);
  }

  void TearDown() override {
    // The repository was built on a reference to the connection, so it goes first. The log handler
    // is restored last, so lines written during the teardown are still captured.
    repository_.reset();
    connection_.reset();
    qInstallMessageHandler(previousHandler_);
  }

  // A repository connected to the scripted server, with everything it publishes recorded in
  // one sequence.
  void open() {
    connectTo(server_.url());
    // Recording starts before the event loop runs in waitForClient, so nothing the server sends
    // can arrive unrecorded.
    record();
    ASSERT_TRUE(server_.waitForClient());
  }

  void connectTo(const QString& url) {
    // An earlier repository must be gone before the connection it refers to is replaced on the
    // next line.
    repository_.reset();
    // With no token store, the login frames carry just the player id and name.
    connection_ = std::make_unique<WebSocketConnection>(url, nullptr);
    repository_ = std::make_unique<RemoteGameRepository>(*connection_);
  }

  void record() {
    QObject::connect(repository_.get(), &IGameRepository::stateReceived, repository_.get(),
                     [this](const GameState& state) {
                       // States and events go into the same list, which is what lets a test assert
                       // that a state came before its event.
                       published_.push_back("state " + state.id());
                       states_.push_back(state);
                     });
    // The repository is the context object although the connection is the sender, so these slots
    // end with the repository, which is destroyed first.
    QObject::connect(connection_.get(), &ServerConnection::eventReceived, repository_.get(),
                     [this](const Json& event) {
                       // dump() keeps the JSON quotes: a type of marker is recorded as event
                       // "marker", quotes included, and the expected lists have to match that.
                       published_.push_back("event " + event["type"].dump());
                       events_.push_back(event);
                     });
    QObject::connect(connection_.get(), &ServerConnection::connectionFailed, repository_.get(),
                     [this](const QString& error) { errors_.append(error); });
    QObject::connect(repository_.get(), &IGameRepository::connectionLost, repository_.get(),
                     [this](const QString& reason, int closeCode) {
                       losses_.append(reason);
                       closeCodes_.push_back(closeCode);
                     });
  }

  // Sends the frames, then a marker, and waits for the marker's event: whatever the frames
  // published has arrived by then, and whatever has not, never will.
  void deliver(const QStringList& frames) {
    // Relies on a WebSocket keeping its frames in order. The ASSERT below returns only from
    // deliver itself; a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    for (const QString& text : frames) {
      server_.sendText(text);
    }
    // The repository gives this type no meaning of its own and relays it like other unknown
    // messages, so it ends up last in the sequence.
    server_.sendText(R"({"type":"marker"})");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !published_.empty() && published_.back() == "event \"marker\""; },
        kPatienceMs));
    // The marker added one entry to each list. Left in place, it would show up in the test's
    // expectations and make the next deliver return before its own frames had arrived.
    published_.pop_back();
    events_.pop_back();
  }

  LoopbackWsServer server_;
  std::unique_ptr<WebSocketConnection> connection_;
  std::unique_ptr<RemoteGameRepository> repository_;
  std::vector<std::string> published_;
  std::vector<GameState> states_;
  std::vector<Json> events_;
  QStringList errors_;
  QStringList losses_;
  // Grows in step with losses_: the same slot appends to both.
  std::vector<int> closeCodes_;
  QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(RemoteGameRepositoryTest, SendsEachRequestAsItsExactFrameEvenWhileConnecting) {
  connectTo(server_.url());
  // Called before the connection is open: the frames must wait for it, not be lost.
  connection_->login();
  connection_->loginWithId("u-1", "Ann");
  connection_->createRoom(90);
  connection_->joinRoom("K7QF3MZP");
  // Sends no frame: seven calls are made here but six frames are expected, and start_game directly
  // follows join_room.
  repository_->initialize({PlayerIdentity("u-1", "Ann", "1")});
  connection_->startGame();
  repository_->applyAction(TakeGems{"u-1", {{Gem::red, 1}}});
  ASSERT_TRUE(server_.waitForFrames(6));

  const QStringList& sent = server_.received();
  // The generated guest id is checked by shape only, p_ and exactly 13 digits.
  EXPECT_TRUE(QRegularExpression(
                  R"(^\{"type":"login","payload":\{"playerId":"p_\d{13}","name":"Guest"\}\}$)")
                  .match(sent[0])
                  .hasMatch())
      << sent[0].toStdString();
  EXPECT_EQ(sent[1], R"({"type":"login","payload":{"playerId":"u-1","name":"Ann"}})");
  // Frames are compared as text, so key order counts, and roomId has to be present as null and not
  // left out.
  EXPECT_EQ(sent[2],
            R"({"type":"create_room","payload":{"roomId":null,"settings":{"turnDuration":90}}})");
  EXPECT_EQ(sent[3], R"({"type":"join_room","payload":{"roomId":"K7QF3MZP"}})");
  EXPECT_EQ(sent[4], R"({"type":"start_game","payload":{}})");
  EXPECT_EQ(
      sent[5],
      R"({"type":"game_action","payload":{"action":{"type":"take_gems","gems":{"red":1},"playerId":"u-1"}}})");
  // Sending changes nothing locally: the state comes from the server only.
  EXPECT_THROW(repository_->currentState(), GameException);
}

TEST_F(RemoteGameRepositoryTest, HasNoStateUntilTheServerSendsOne) {
  open();
  // The duration has a default before any message arrives, unlike the state, which throws.
  EXPECT_EQ(repository_->turnDuration(), 45);
  try {
    repository_->currentState();
    ADD_FAILURE() << "a state before any was received";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "Game state not yet received from server");
  }
  Json dealt = dealtState("g1");
  deliver({frame({{"type", "game_started"}, {"data", {{"initialState", dealt}}}})});
  EXPECT_EQ(repository_->currentState(), GameState::fromJson(dealt));
}

TEST_F(RemoteGameRepositoryTest, TakesInitialStateBeforeState) {
  open();
  // Three cases in turn: both keys present, where initialState wins; state alone; and an
  // initialState of null, which counts as absent and falls back to state.
  deliver({
      frame({{"type", "game_started"},
             {"data", {{"initialState", dealtState("initial")}, {"state", dealtState("other")}}}}),
      frame({{"type", "game_update"}, {"data", {{"state", dealtState("plain")}}}}),
      frame({{"type", "game_update"},
             {"data", {{"initialState", nullptr}, {"state", dealtState("fallback")}}}}),
  });
  EXPECT_EQ(published_, (std::vector<std::string>{"state initial", "event \"game_started\"",
                                                  "state plain", "event \"game_update\"",
                                                  "state fallback", "event \"game_update\""}));
}

TEST_F(RemoteGameRepositoryTest, ReadsTheTurnDurationFromSettingsOnly) {
  open();
  struct Step {
    Json settings;  // null: the message has no "settings"
    int expected;
  };
  // The order of the steps matters because the duration persists. The second message has no
  // settings and keeps the 60 from the first; an empty settings object goes back to 45; 90 is then
  // set so that the null in the last step visibly resets it to 45.
  const Step steps[] = {
      {Json{{"turnDuration", 60}}, 60},
      {Json(), 60},
      {Json::object(), 45},
      {Json{{"turnDuration", 90}}, 90},
      {Json{{"turnDuration", nullptr}}, 45},
  };
  for (const Step& step : steps) {
    Json data = {{"state", dealtState()}};
    // A default-constructed Json is null, so for that step the key is left out altogether and not
    // sent as null.
    if (!step.settings.is_null()) {
      data["settings"] = step.settings;
    }
    deliver({frame({{"type", "game_update"}, {"data", data}})});
    EXPECT_EQ(repository_->turnDuration(), step.expected) << data["settings"].dump();
  }
}

TEST_F(RemoteGameRepositoryTest, PublishesTheStateThenThePlayersThenTheMessage) {
  open();
  Json players = Json::array(
      {PlayerIdentity("p0", "Ann", "1").toJson(), PlayerIdentity("p1", "Bo", "2", true).toJson()});
  deliver({
      frame({{"type", "game_started"},
             {"data",
              {{"initialState", dealtState("g1")},
               {"settings", {{"turnDuration", 30}}},
               {"players", players}}}}),
      frame({{"type", "game_update"}, {"data", {{"state", dealtState("g2")}, {"players", {}}}}}),
  });
  // The first message carries players and so yields an extra players_update between its state and
  // itself. The second has an empty players value and yields none.
  EXPECT_EQ(published_, (std::vector<std::string>{"state g1", "event \"players_update\"",
                                                  "event \"game_started\"", "state g2",
                                                  "event \"game_update\""}));
  // States are not kept in events_, so index 0 is the players_update and index 1 the game_started.
  // The player list is handed on just as it was sent.
  EXPECT_EQ(events_[0], (Json{{"type", "players_update"}, {"data", {{"players", players}}}}));
  EXPECT_EQ(events_[1]["data"]["settings"], (Json{{"turnDuration", 30}}));
}

TEST_F(RemoteGameRepositoryTest, RelaysEveryOtherMessageAsItCame) {
  open();
  deliver({
      R"({"type":"login_ack","data":{"playerId":"u-1"}})",
      R"({"type":"room_created","data":{"roomId":"K7QF3MZP"}})",
      R"({"type":"joined_room"})",
      R"({"type":"news","data":null})",
      R"({"type":"error","data":{"message":"Room K7QF3MZP is full"}})",
  });
  // A missing data key and a null one both reach listeners as an empty object, as joined_room and
  // news show, so listeners can look up keys without checking for null first.
  EXPECT_EQ(events_,
            (std::vector<Json>{
                Json::parse(R"({"type":"login_ack","data":{"playerId":"u-1"}})"),
                Json::parse(R"({"type":"room_created","data":{"roomId":"K7QF3MZP"}})"),
                Json::parse(R"({"type":"joined_room","data":{}})"),
                Json::parse(R"({"type":"news","data":{}})"),
                Json::parse(R"({"type":"error","data":{"message":"Room K7QF3MZP is full"}})"),
            }));
  EXPECT_TRUE(states_.empty());
  // An error message is both relayed and logged, with its text behind a fixed prefix.
  EXPECT_TRUE(loggedLineStartingWith("Server Error: Room K7QF3MZP is full"));
}

TEST_F(RemoteGameRepositoryTest, DropsMalformedMessagesWithAParseErrorLine) {
  open();
  Json paused = dealtState();
  // A status the state parser does not accept, in a state that is otherwise complete.
  paused["status"] = "paused";
  Json badPlayer = PlayerIdentity("p0", "Ann", "1").toJson();
  // A number where text is expected, so the failure comes from reading a player and not from a
  // missing key.
  badPlayer["avatarId"] = 2;
  // The frames fail at successive depths: the JSON itself, the message shape, the state, then
  // settings and players. The later ones hold a valid state, which shows that nothing is published
  // until the whole message has been read.
  const QStringList malformed = {
      "not json at all",
      R"([1,2,3])",
      R"({"type":"game_update","data":{}})",
      R"({"type":"game_update","data":{"state":"g1"}})",
      R"({"type":"game_update","data":"nothing"})",
      frame({{"type", "game_update"}, {"data", {{"state", paused}}}}),
      frame({{"type", "game_update"},
             {"data", {{"state", dealtState()}, {"settings", {{"turnDuration", 1.5}}}}}}),
      frame({{"type", "game_update"},
             {"data", {{"state", dealtState()}, {"settings", {{"turnDuration", "60"}}}}}}),
      frame({{"type", "game_update"}, {"data", {{"state", dealtState()}, {"players", "all"}}}}),
      frame({{"type", "game_update"},
             {"data", {{"state", dealtState()}, {"players", Json::array({badPlayer})}}}}),
      // Nested deeper than any message: copying or printing it would recurse once per level.
      QString(R"({"type":"error","data":{"message":)") + QString(100000, '[') +
          QString(100000, ']') + "}}",
  };
  for (const QString& text : malformed) {
    {
      // Emptied for each frame, so the parse error found below was caused by this one.
      std::lock_guard lock(logMutex);
      logged.clear();
    }
    // The marker sent after the bad frame still comes through, which also proves that the
    // connection survives it.
    deliver({text});
    EXPECT_TRUE(published_.empty()) << text.toStdString();
    EXPECT_TRUE(loggedLineStartingWith("Parse Error: ")) << text.toStdString();
    // Keeps one failing case from making the following ones fail too.
    published_.clear();
  }
}

TEST_F(RemoteGameRepositoryTest, KeepsWhatAFailedMessageChangedBeforeItFailed) {
  open();
  // The state is taken before the settings are read, so the bad duration leaves the new state in
  // place and the default of 45 untouched.
  deliver(
      {frame({{"type", "game_update"},
              {"data", {{"state", dealtState("first")}, {"settings", {{"turnDuration", "x"}}}}}})});
  EXPECT_EQ(repository_->currentState().id(), "first");
  EXPECT_EQ(repository_->turnDuration(), 45);

  Json data = {{"state", dealtState("second")}, {"settings", {{"turnDuration", 60}}}};
  // A player with only a uuid cannot be read. Players come last, so both the state and the
  // duration of 60 have already been taken.
  data["players"] = Json::array({Json{{"uuid", "p0"}}});
  deliver({frame({{"type", "game_update"}, {"data", data}})});
  EXPECT_EQ(repository_->currentState().id(), "second");
  EXPECT_EQ(repository_->turnDuration(), 60);
  // After such a failure currentState() is ahead of the published stream: listeners were told of
  // neither state.
  EXPECT_TRUE(published_.empty());
}

TEST_F(RemoteGameRepositoryTest, ADroppedConnectionIsLoggedAndReportedAsLostOnly) {
  open();
  server_.dropClient();
  ASSERT_TRUE(QTest::qWaitFor([] { return loggedLineStartingWith("WS Closed"); }, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !losses_.isEmpty(); }, kPatienceMs));
  // Runs the event loop once more, so that a second loss or a stray error already queued would be
  // recorded before the checks.
  QTest::qWait(0);
  EXPECT_EQ(losses_.size(), 1);
  EXPECT_FALSE(losses_.front().isEmpty());
  EXPECT_TRUE(published_.empty());
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(", ").toStdString();
  // Nothing can be sent any more, and trying does no harm: no error, no second loss.
  EXPECT_NO_THROW(connection_->startGame());
  // Delivers anything the failed send may have queued; otherwise a late error could go unseen.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(losses_.size(), 1);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(", ").toStdString();
}

TEST_F(RemoteGameRepositoryTest, KnowsItsSeatOnceAcknowledgedAndTellsTheCloseCodeOfALoss) {
  open();
  connection_->loginWithId("u-1", "Ann");
  // The room is remembered even before the login is acknowledged, but a seat is reported only once
  // there is an acknowledged player id.
  ASSERT_NO_FATAL_FAILURE(deliver({R"({"type":"joined_room","data":{"roomId":"EARLY"}})"}));
  EXPECT_FALSE(repository_->seatAddress().has_value()) << "no login acknowledged yet";
  ASSERT_NO_FATAL_FAILURE(deliver({R"({"type":"login_ack","data":{"playerId":"u-1"}})",
                                   R"({"type":"joined_room","data":{"roomId":7}})"}));
  std::optional<SeatAddress> seat = repository_->seatAddress();
  ASSERT_TRUE(seat.has_value());
  EXPECT_EQ(seat->serverUrl, server_.url());
  EXPECT_EQ(seat->playerId, "u-1");
  // The name comes from the loginWithId call, since the acknowledgement carries only the id.
  EXPECT_EQ(seat->name, "Ann");
  // A room id that is no text is not taken.
  EXPECT_EQ(seat->roomId, "EARLY");
  // Creating a room moves the seat to it just as joining one does.
  ASSERT_NO_FATAL_FAILURE(deliver({R"({"type":"room_created","data":{"roomId":"R2"}})"}));
  EXPECT_EQ(repository_->seatAddress()->roomId, "R2");

  server_.closeClient(1012);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !closeCodes_.empty(); }, kPatienceMs));
  // The code the server closed with reaches the listener unchanged, and exactly once.
  EXPECT_EQ(closeCodes_, std::vector<int>{1012}) << losses_.join(",").toStdString();
}

// A socket that is closing still hands on the frames it had read: they change nothing.
TEST(ServerConnectionTest, AClosedConnectionKeepsItsSeatAndStateWhateverArrives) {
  FakeServerConnection connection;
  connection.loginWithId("u-1", "Ann");
  connection.serverSends("login_ack", {{"playerId", "u-1"}});
  connection.serverSends("joined_room", {{"roomId", "R1"}});
  connection.close();
  // Each of these three messages would change the player id, the room or the state on an open
  // connection.
  connection.serverSends("login_ack", {{"playerId", "u-2"}});
  connection.serverSends("room_created", {{"roomId", "R2"}});
  connection.serverSends("game_started", {{"initialState", dealtState()}});
  ASSERT_TRUE(connection.seatAddress().has_value());
  EXPECT_EQ(connection.seatAddress()->playerId, "u-1");
  EXPECT_EQ(connection.seatAddress()->roomId, "R1");
  EXPECT_FALSE(connection.state().has_value());
}

TEST_F(RemoteGameRepositoryTest, AConnectionFailureGoesToTheLogAndTheEventStream) {
  QString refused;
  {
    // The server lives only long enough to give its address. Once it is destroyed nothing listens
    // there, so the connection is refused.
    LoopbackWsServer closedSoon;
    refused = closedSoon.url();
  }
  // open() cannot be used here, because it waits for a client to reach the fixture's server.
  connectTo(refused);
  record();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !errors_.isEmpty(); }, kPatienceMs));
  EXPECT_TRUE(loggedLineStartingWith("WS Error: " + errors_.front()));
  EXPECT_FALSE(errors_.front().isEmpty());
}

TEST_F(RemoteGameRepositoryTest, RefusesAddressesThatAreNotWebSocketUrls) {
  for (const char* url :
       {"", "localhost:8080", "http://127.0.0.1:8080", "ws://", "ws://exa mple"}) {
    // The constructor itself validates the address, so no event loop is needed. The extra
    // parentheses keep the macro from splitting the braces at the comma.
    EXPECT_THROW((WebSocketConnection{QString::fromUtf8(url), nullptr}), GameException) << url;
  }
  // Only the form of the address is tested; the object is destroyed without waiting for a
  // connection.
  EXPECT_NO_THROW((WebSocketConnection{QStringLiteral("wss://127.0.0.1:1/"), nullptr}));
}

TEST_F(RemoteGameRepositoryTest, DisposeClosesTheConnectionAndEndsTheStates) {
  open();
  repository_->dispose();
  // The server's view is checked as well as the client's log, so the close is known to have gone
  // over the wire.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !server_.clientConnected(); }, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([] { return loggedLineStartingWith("WS Closed"); }, kPatienceMs));
  // The socket is closed: nothing can reach the server any more, and asking does no harm.
  EXPECT_NO_THROW(connection_->loginWithId("u-1", "Ann"));
  // The game screen closed it: nothing was lost.
  EXPECT_TRUE(losses_.isEmpty());
}

}  // namespace
}  // namespace glimmora::test
