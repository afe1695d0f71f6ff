// End to end: the real game server on loopback and two client windows in this process. Each
// player goes through the lobby by clicking (connect, create or join, start), then both play a
// whole game against each other by clicking simple legal moves, one of them across a connection
// the server closes mid-game.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/testing/lobby_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/lobby/lobby_page_state.h"
#include "scripted_player.h"
#include "server_process.h"

namespace glimmora {
namespace {

constexpr int kPatienceMs = 20000;
constexpr int kMaxMoves = 300;
// The room's turn duration (45 s) and a margin.
constexpr int kTurnTimeoutMs = 60000;

// One player's window with its lobby open on the given server.
class OnlinePlayer {
 public:
  // Types the nickname on the welcome page and opens the lobby with its "多人大厅" button.
  OnlinePlayer(const QString& nickname, const QString& serverUrl) {
    window.waitForPage("welcomePage");
    QQmlProperty::write(window.find("nicknameField"), "text", nickname);
    window.click(window.find("multiplayerButton"));
    window.waitForPage("lobbyPage");
    lobby = &lobbyPageState(window);
    QQmlProperty::write(window.find("serverUrlField"), "text", serverUrl);
    // As typing does.
    lobby->setServerAddress(serverUrl);
  }

  // The identity the welcome page gave the player.
  QString uuid() { return window.container().identityProvider()->uuid(); }

  bool hasWon() { return window.tryFind("victoryPage") != nullptr; }

  bool isToMove() {
    if (window.tryFind("gamePage") == nullptr) {
      return false;
    }
    GamePageState& state = gamePageState(window);
    return state.board().isMyTurn() && !state.isProcessing();
  }

  // Clicks one move: buy what it can pay, else take tokens, else reserve.
  bool playTurn() { return scripted.playTurn(); }

  // Every state the game screen has shown, in order, across the connections it has used.
  void recordStates() {
    GamePageState* page = &gamePageState(window);
    auto follow = [this, page] {
      IGameRepository* repository = page->repository();
      if (repository == followed_) {
        return;
      }
      followed_ = repository;
      // A new connection's first state came before the page took it over.
      note(page->state());
      QObject::connect(repository, &IGameRepository::stateReceived, page,
                       [this](const GameState& state) { note(state); });
    };
    follow();
    QObject::connect(&page->connection(), &GameConnection::changed, page, follow);
  }

  // The states seen, a state seen again on rejoining counted once.
  std::vector<GameState> states;

  AppWindow window;
  ScriptedPlayer scripted{window};
  QPointer<LobbyPageState> lobby;

 private:
  void note(const std::optional<GameState>& state) {
    if (state && (states.empty() || states.back() != *state)) {
      states.push_back(*state);
    }
  }

  QPointer<IGameRepository> followed_;
};

QString textOf(AppWindow& window, const char* objectName) {
  return QQmlProperty::read(window.find(objectName), "text").toString();
}

// Both players in one room, the host's game started, both game screens open.
void startGame(OnlinePlayer& host, OnlinePlayer& guest) {
  for (OnlinePlayer* player : {&host, &guest}) {
    player->window.click(player->window.find("connectButton"));
  }
  for (OnlinePlayer* player : {&host, &guest}) {
    player->window.find("connectedStatus");
  }
  EXPECT_EQ(textOf(host.window, "connectedStatus"), "Status: Connected as " + host.uuid());
  EXPECT_EQ(textOf(guest.window, "statusLine"), "Connected as " + guest.uuid());

  host.window.click(host.window.find("createRoomButton"));
  host.window.find("roomBox");
  QString roomId = host.lobby->roomId();
  EXPECT_EQ(textOf(host.window, "roomIdText"), roomId);
  EXPECT_EQ(textOf(host.window, "statusLine"),
            "Room Created: " + roomId + ". Waiting for players...");

  guest.window.click(guest.window.find("roomIdField"));
  guest.window.type(roomId);
  guest.window.click(guest.window.find("joinButton"));
  guest.window.find("waitingForHost");
  EXPECT_EQ(guest.window.tryFind("startGameButton"), nullptr);
  EXPECT_EQ(textOf(guest.window, "statusLine"), "Joined Room: " + roomId + ". Waiting for host...");
  // Both see who is in the room, the host marked.
  for (OnlinePlayer* player : {&host, &guest}) {
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->lobby->members()->count() == 2; }, kPatienceMs));
    const std::vector<RoomMemberRow>& rows = player->lobby->members()->rows();
    EXPECT_EQ(rows[0].name, "Ada");
    EXPECT_TRUE(rows[0].isHost);
    EXPECT_EQ(rows[1].name, "Bo");
    EXPECT_FALSE(rows[1].isHost);
  }

  host.window.click(host.window.find("startGameButton"));
  for (OnlinePlayer* player : {&host, &guest}) {
    // The game page is made for both only once the server's answer has come: a busy machine
    // takes longer than the driver's usual wait for an item.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->window.tryFind("gamePage") != nullptr; }, kPatienceMs))
        << "no game page; the lobby says: " << textOf(player->window, "statusLine").toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return gamePageState(player->window).hasState(); }, kPatienceMs));
  }
}

// Plays until both windows show the victory screen; `beforeTurn` runs before each player's turn
// and may end the test. Returns the turns played.
// `serverLog` gives what the server has logged, for the failure messages.
int playToTheEnd(const std::function<QString()>& serverLog, OnlinePlayer& host, OnlinePlayer& guest,
                 const std::function<void(OnlinePlayer& toMove, int turn)>& beforeTurn = {}) {
  std::array<OnlinePlayer*, 2> players{&host, &guest};
  int turns = 0;
  while (!host.hasWon() || !guest.hasWon()) {
    bool going = QTest::qWaitFor(
        [&] { return (host.hasWon() && guest.hasWon()) || host.isToMove() || guest.isToMove(); },
        kPatienceMs * 4);
    EXPECT_TRUE(going) << "the game stalled after " << turns << " turns\n"
                       << serverLog().toStdString();
    if (!going) {
      return turns;
    }
    for (OnlinePlayer* player : players) {
      if (!player->hasWon() && player->isToMove()) {
        if (beforeTurn) {
          beforeTurn(*player, turns);
          if (::testing::Test::HasFatalFailure() || !player->isToMove()) {
            return turns;
          }
        }
        EXPECT_LT(++turns, kMaxMoves);
        // With nothing to click, the server's turn timer passes the turn.
        const bool moved = player->playTurn();
        bool answered = QTest::qWaitFor([&] { return player->hasWon() || !player->isToMove(); },
                                        moved ? kPatienceMs : kTurnTimeoutMs);
        EXPECT_TRUE(answered) << (moved ? "a move was not answered: " +
                                              player->scripted.lastTurn().toStdString()
                                        : "the turn timer never passed the turn");
        if (!answered || turns >= kMaxMoves) {
          return turns;
        }
      }
    }
  }
  return turns;
}

// The same states in the same order on both sides, one per turn, ending finished: no move was
// lost or applied twice, whatever happened to the connections.
void expectTheSameFinishedGame(OnlinePlayer& host, OnlinePlayer& guest, int turns) {
  ASSERT_FALSE(host.states.empty());
  EXPECT_EQ(host.states.back().status(), GameStatus::finished);
  EXPECT_EQ(host.states.size(), static_cast<std::size_t>(turns) + 1);
  EXPECT_TRUE(host.states == guest.states)
      << host.states.size() << " states against " << guest.states.size();
  EXPECT_EQ(textOf(host.window, "winnerName"), textOf(guest.window, "winnerName"));
}

TEST(OnlineLobby, TwoPlayersMeetInTheLobbyAndClickThroughAWholeGameThroughTheServer) {
  test::ServerProcess server;
  ASSERT_NE(server.port(), 0) << server.output().toStdString();
  OnlinePlayer host("Ada", server.url());
  OnlinePlayer guest("Bo", server.url());
  ASSERT_NO_FATAL_FAILURE(startGame(host, guest));
  EXPECT_EQ(gamePageState(host.window).turnDuration(), 45);
  EXPECT_EQ(gamePageState(host.window).board().currentPlayerName(), "Ada");

  int moves = playToTheEnd([&] { return server.output(); }, host, guest);
  ASSERT_FALSE(HasFailure());

  // The same final state on both sides, and the same winner on both victory screens.
  GameState hostFinal = host.lobby->connection()->state().value();
  GameState guestFinal = guest.lobby->connection()->state().value();
  EXPECT_EQ(hostFinal.status(), GameStatus::finished);
  EXPECT_EQ(hostFinal, guestFinal);
  EXPECT_EQ(textOf(host.window, "winnerName"), textOf(guest.window, "winnerName"));
  EXPECT_EQ(textOf(host.window, "winnerScore"), textOf(guest.window, "winnerScore"));
  EXPECT_GE(textOf(host.window, "winnerScore").section(' ', 0, 0).toInt(), 15);
  EXPECT_EQ(textOf(host.window, "mainActionButton"), "RETURN TO ROOM");

  // Back to the room: the lobby beneath the victory screen. The other way leads to the main
  // menu, which opens a new lobby.
  host.window.click(host.window.find("mainActionButton"));
  host.window.find("lobbyPage");
  // The game screen ended its connection: the lobby offers to connect again; the room's game is
  // over, so there is no room to rejoin.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host.lobby->isConnected(); }, kPatienceMs));
  EXPECT_EQ(host.lobby->statusText(), "Disconnected");
  EXPECT_FALSE(host.lobby->hasRoom());
  EXPECT_TRUE(host.lobby->keptRoomId().isEmpty());
  guest.window.click(guest.window.find("mainMenuButton"));
  QQuickItem* menuStart = guest.window.find("startGameButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return menuStart->opacity() == 1; }, kPatienceMs));
  guest.window.click(menuStart);
  guest.window.find("connectButton");
  EXPECT_EQ(textOf(guest.window, "statusLine"), "Disconnected");
  RecordProperty("moves", moves);
}

TEST(OnlineLobby, ARefusedMoveAndAServerThatGoesAwayReachThePlayerMidGame) {
  test::ServerProcess server;
  ASSERT_NE(server.port(), 0) << server.output().toStdString();
  OnlinePlayer host("Ada", server.url());
  OnlinePlayer guest("Bo", server.url());
  ASSERT_NO_FATAL_FAILURE(startGame(host, guest));

  // A move the server refuses (the screen would not offer it) comes back as a red message.
  Json refused{
      {"type", "take_gems"}, {"playerId", host.uuid().toStdString()}, {"gems", {{"gold", 2}}}};
  gamePageState(host.window).repository()->applyAction(actionFromJson(refused));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return host.window.tryFind("messageText") != nullptr; }, kPatienceMs));
  EXPECT_EQ(textOf(host.window, "messageText"), "Cannot take 2 gold");

  // Both look for their seats for a short while here, then give up.
  for (OnlinePlayer* player : {&host, &guest}) {
    gamePageState(player->window)
        .connection()
        .setReconnectPolicy(
            {.giveUpAfter = std::chrono::seconds(3), .attemptTimeout = std::chrono::seconds(1)});
  }
  server.stop();

  for (OnlinePlayer* player : {&host, &guest}) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return !gamePageState(player->window).connection().connectionLostReason().isEmpty();
        },
        kPatienceMs));
    player->window.find("connectionLostNotice");
    EXPECT_TRUE(gamePageState(player->window).connection().canRetry());
    // The panel changes from the attempts to the lost connection: the click waits for the row
    // that holds both buttons to be laid out.
    QQuickItem* tryAgain = player->window.find("tryAgainButton");
    QQuickItem* back = player->window.find("backToLobbyButton");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return back->mapToScene({0, 0}).x() >= tryAgain->mapToScene({tryAgain->width(), 0}).x();
        },
        kPatienceMs));
    EXPECT_FALSE(gamePageState(player->window).board().isMyTurn());
    player->window.click(back);
    player->window.find("connectButton");
    EXPECT_TRUE(textOf(player->window, "statusLine").startsWith("Connection Error: "))
        << textOf(player->window, "statusLine").toStdString();
  }
}

TEST(OnlineLobby, WhenTheHostLeavesTheRoomTheGuestBecomesHostAndMayStart) {
  test::ServerProcess server;
  ASSERT_NE(server.port(), 0) << server.output().toStdString();
  OnlinePlayer host("Ada", server.url());
  OnlinePlayer guest("Bo", server.url());
  for (OnlinePlayer* player : {&host, &guest}) {
    player->window.click(player->window.find("connectButton"));
    player->window.find("createRoomButton");
  }
  host.window.click(host.window.find("createRoomButton"));
  host.window.find("roomBox");
  ASSERT_TRUE(guest.lobby->isConnected());
  guest.lobby->joinRoom(host.lobby->roomId());
  guest.window.find("waitingForHost");
  ASSERT_TRUE(QTest::qWaitFor([&] { return guest.lobby->members()->count() == 2; }, kPatienceMs));

  // Leaving the lobby ends the host's connection; the server hands the room on.
  host.window.click(host.window.find("backButton"));
  guest.window.find("startGameButton");
  EXPECT_TRUE(guest.lobby->isHost());
  ASSERT_EQ(guest.lobby->members()->count(), 1);
  EXPECT_TRUE(guest.lobby->members()->rows()[0].isMe);
  EXPECT_TRUE(guest.lobby->members()->rows()[0].isHost);
  EXPECT_EQ(
      textOf(guest.window, "statusLine"),
      "You are now the host of room " + guest.lobby->roomId() + ". Start when everyone is here.");
}

TEST(OnlineLobby, ADroppedConnectionFindsItsSeatAgainAndTheGameFinishesTheSameOnBothSides) {
  test::ServerProcess server;
  ASSERT_NE(server.port(), 0) << server.output().toStdString();
  OnlinePlayer host("Ada", server.url());
  OnlinePlayer guest("Bo", server.url());
  ASSERT_NO_FATAL_FAILURE(startGame(host, guest));
  host.recordStates();
  guest.recordStates();

  // Some turns in, at the guest's turn, the server closes the guest's connection: a frame over
  // its size limit is one it never takes. Nothing is in flight, so nothing may change meanwhile.
  bool dropped = false;
  int turns = playToTheEnd(
      [&] { return server.output(); }, host, guest,
      [&](OnlinePlayer& toMove, int turn) {
        if (dropped || &toMove != &guest || turn < 6) {
          return;
        }
        dropped = true;
        GamePageState& page = gamePageState(guest.window);
        IGameRepository* before = page.repository();
        // A move can carry no padding, so an overlong id makes the frame too large.
        before->applyAction(Pass{guest.uuid().toStdString() + std::string(32 * 1024, 'x')});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return page.connection().isReconnecting(); }, kPatienceMs));
        guest.window.find("reconnectingNotice");
        EXPECT_FALSE(page.board().isMyTurn());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !page.connection().isReconnecting(); }, kPatienceMs))
            << server.output().toStdString();
        EXPECT_TRUE(page.connection().connectionLostReason().isEmpty())
            << page.connection().connectionLostReason().toStdString();
        EXPECT_NE(page.repository(), before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return guest.isToMove(); }, kPatienceMs));
      });
  ASSERT_FALSE(HasFailure()) << server.output().toStdString();
  EXPECT_TRUE(dropped);

  expectTheSameFinishedGame(host, guest, turns);

  // The guest's lobby saw its connection fail mid-game; the game screen finished the game on a
  // connection of its own, so back in the lobby there is neither the old error nor a room to
  // rejoin.
  guest.window.click(guest.window.find("mainActionButton"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return guest.lobby->statusText() == QStringLiteral("Disconnected"); }, kPatienceMs))
      << guest.lobby->statusText().toStdString();
  EXPECT_TRUE(guest.lobby->keptRoomId().isEmpty());
}

TEST(OnlineLobby, AServerRestartedMidGameOnItsDataFileIsFoundAgainAndTheGameFinishes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString dataFile = folder.filePath(QStringLiteral("games.sqlite"));
  auto server = std::make_unique<test::ServerProcess>(dataFile);
  const quint16 port = server->port();
  ASSERT_NE(port, 0) << server->output().toStdString();
  OnlinePlayer host("Ada", server->url());
  OnlinePlayer guest("Bo", server->url());
  ASSERT_NO_FATAL_FAILURE(startGame(host, guest));
  host.recordStates();
  guest.recordStates();

  // Some turns in, with no move in flight, the server is stopped as a deploy stops it and
  // started again on the same data file and port.
  QString logBefore;
  bool restarted = false;
  auto serverLog = [&] { return logBefore + server->output(); };
  int turns = playToTheEnd(serverLog, host, guest, [&](OnlinePlayer& toMove, int turn) {
    if (restarted || turn < 6) {
      return;
    }
    restarted = true;
    EXPECT_EQ(server->stop(), 0);
    logBefore = server->output();
    for (OnlinePlayer* player : {&host, &guest}) {
      GamePageState& page = gamePageState(player->window);
      ASSERT_TRUE(QTest::qWaitFor([&] { return page.connection().isReconnecting(); }, kPatienceMs));
      // A restart is waited for without alarm at first.
      EXPECT_TRUE(page.connection().isQuietReconnect());
    }
    server = std::make_unique<test::ServerProcess>(dataFile, port);
    ASSERT_EQ(server->port(), port) << server->output().toStdString();
    for (OnlinePlayer* player : {&host, &guest}) {
      GamePageState& page = gamePageState(player->window);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !page.connection().isReconnecting(); }, kPatienceMs))
          << serverLog().toStdString();
      EXPECT_TRUE(page.connection().connectionLostReason().isEmpty())
          << page.connection().connectionLostReason().toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return toMove.isToMove(); }, kPatienceMs));
  });
  ASSERT_FALSE(HasFailure()) << serverLog().toStdString();
  EXPECT_TRUE(restarted);

  expectTheSameFinishedGame(host, guest, turns);
}

}  // namespace
}  // namespace glimmora
