// End to end: the real game server on loopback and two client windows in this process. Each
// player goes through the lobby by clicking (connect, create or join, start), then both play a
// whole game against each other by clicking simple legal moves.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlProperty>
#include <QTest>
#include <array>

#include "game_window.h"
#include "glimmora_client/core/providers/identity_cell.h"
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
  OnlinePlayer(const QString& nickname, const QString& serverUrl)
      : window("dark", QSize(1100, 700)) {
    QQmlProperty::write(window.find("nicknameField"), "text", nickname);
    window.click(window.find("multiplayerButton"));
    lobby = qvariant_cast<LobbyPageState*>(window.find("lobbyPage")->property("pageState"));
    if (lobby == nullptr) {
      throw std::runtime_error("the lobby page has no state");
    }
    QObject* stack = window.window().findChild<QObject*>("screenStack");
    (void)QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, kPatienceMs);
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
    GamePageState& state = window.pageState();
    return state.isMyTurn() && !state.isProcessing();
  }

  // Clicks one move: buy what it can pay, else take tokens, else reserve.
  bool playTurn() { return scripted.playTurn(); }

  GameWindow window;
  ScriptedPlayer scripted{window};
  QPointer<LobbyPageState> lobby;
};

QString textOf(GameWindow& window, const char* objectName) {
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
  for (QChar c : roomId) {
    QTest::keyClick(&guest.window.window(), c.toLatin1());
  }
  guest.window.click(guest.window.find("joinButton"));
  guest.window.find("waitingForHost");
  EXPECT_EQ(guest.window.tryFind("startGameButton"), nullptr);
  EXPECT_EQ(textOf(guest.window, "statusLine"), "Joined Room: " + roomId + ". Waiting for host...");

  host.window.click(host.window.find("startGameButton"));
  for (OnlinePlayer* player : {&host, &guest}) {
    // The game page is made for both only once the server's answer has come: a busy machine
    // takes longer than the driver's usual wait for an item.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->window.tryFind("gamePage") != nullptr; }, kPatienceMs))
        << "no game page; the lobby says: " << textOf(player->window, "statusLine").toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->window.pageState().hasState(); }, kPatienceMs));
  }
}

TEST(OnlineLobby, TwoPlayersMeetInTheLobbyAndClickThroughAWholeGameThroughTheServer) {
  test::ServerProcess server;
  ASSERT_NE(server.port(), 0) << server.output().toStdString();
  OnlinePlayer host("Ada", server.url());
  OnlinePlayer guest("Bo", server.url());
  ASSERT_NO_FATAL_FAILURE(startGame(host, guest));
  EXPECT_EQ(host.window.pageState().turnDuration(), 45);
  EXPECT_EQ(host.window.pageState().currentPlayerName(), "Ada");

  std::array<OnlinePlayer*, 2> players{&host, &guest};
  int moves = 0;
  while (!host.hasWon() || !guest.hasWon()) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (host.hasWon() && guest.hasWon()) || host.isToMove() || guest.isToMove(); },
        kPatienceMs * 4))
        << "the game stalled after " << moves << " moves\n"
        << server.output().toStdString();
    for (OnlinePlayer* player : players) {
      if (!player->hasWon() && player->isToMove()) {
        ASSERT_LT(++moves, kMaxMoves);
        // With nothing to click, the server's turn timer passes the turn.
        const bool moved = player->playTurn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player->hasWon() || !player->isToMove(); },
                                    moved ? kPatienceMs : kTurnTimeoutMs))
            << (moved ? "a move was not answered: " + player->scripted.lastTurn().toStdString()
                      : "the turn timer never passed the turn");
      }
    }
  }

  // The same final state on both sides, and the same winner on both victory screens.
  GameState hostFinal = host.lobby->connection()->repository()->currentState();
  GameState guestFinal = guest.lobby->connection()->repository()->currentState();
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
  // The game screen ended its connection: the lobby offers to connect again, keeping the room.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host.lobby->isConnected(); }, kPatienceMs));
  EXPECT_EQ(host.lobby->statusText(), "Disconnected");
  EXPECT_FALSE(host.lobby->roomId().isEmpty());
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
  host.lobby->connection()->repository()->applyAction(refused);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return host.window.tryFind("messageText") != nullptr; }, kPatienceMs));
  EXPECT_EQ(textOf(host.window, "messageText"), "Cannot take 2 gold");

  server.stop();

  for (OnlinePlayer* player : {&host, &guest}) {
    player->window.find("connectionLostNotice");
    EXPECT_FALSE(player->window.pageState().isMyTurn());
    player->window.click(player->window.find("backToLobbyButton"));
    player->window.find("connectButton");
    EXPECT_TRUE(textOf(player->window, "statusLine").startsWith("Connection Error: "))
        << textOf(player->window, "statusLine").toStdString();
  }
}

}  // namespace
}  // namespace glimmora
