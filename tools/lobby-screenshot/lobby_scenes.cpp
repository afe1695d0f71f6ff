// The lobby page is opened as the welcome page opens it, and the server is played by a scripted
// connection handed in through the page's connection factory: the page shows exactly what it shows
// for those server events. The game scene is a game some rounds in, opened by "game_started",
// dealt and played from fixed seeds. The pile scene's game is opened by the very frame the server
// writes for the local seat, in which the opponent's pile reservation is a hidden card.
#include "lobby_scenes.h"

#include <QTest>
#include <stdexcept>

#include "glimmora_client/net/server_connection.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/testing/lobby_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/lobby/lobby_page_state.h"
#include "glimmora_server/state_text/seat_frames.h"
#include "glimmora_server/state_text/state_text.h"
#include "glimmora_shared/ai/bot_factory.h"

namespace glimmora {
namespace {

constexpr int kServerTurnSeconds = 60;
constexpr int kRounds = 6;
constexpr const char* kRoomId = "K7Q2XW";
constexpr std::uint64_t kDealSeed = 7;

const PlayerIdentity kLocal("local-player", "Ada", "1");
const PlayerIdentity kOther("other-player", "Bo", "2");

// A game some rounds in, as the server would hold it; nothing moves while the picture is taken.
// With `pileRound`, both seats then reserve the top card of pile 3 unseen, four rounds sooner
// so that each still has room for a reservation.
GameState gameRoundsIn(bool pileRound = false) {
  LocalGameRepository game(kServerTurnSeconds);
  game.dealFromSeed(kDealSeed);
  game.initialize({kLocal, kOther});
  for (int move = 0; move < (pileRound ? kRounds - 4 : kRounds) * 2; ++move) {
    GameState state = game.currentState();
    const std::string& seat = state.seatAtTurn()->uuid();
    Action action =
        BotFactory::createBot(BotDifficulty::standard, seat, move)->computeNextMove(state);
    game.applyAction(action);
  }
  for (int move = 0; pileRound && move < 2; ++move) {
    const PlayerState& seat = *game.currentState().currentPlayer();
    if (seat.reservedCards().size() >= 3) {
      throw std::runtime_error("a seat of the pile scene has no room for a reservation");
    }
    game.applyAction(ReserveFromPile{seat.playerId(), 3});
  }
  return game.currentState();
}

// What the server sends the local seat (the first) when that game starts.
std::string startedFrameForLocalSeat(const GameState& state) {
  SeatFrameWriter writer;
  SeatFrames frames = writer.started(state, kServerTurnSeconds, playersText({kLocal, kOther}),
                                     std::chrono::seconds(kServerTurnSeconds));
  return *frames.forSeat(0);
}

// The server's side of the connection, played by the scene and delivered at once; what the page
// sends goes nowhere.
class ScriptedConnection final : public ServerConnection {
 public:
  explicit ScriptedConnection(const QString& url) : ServerConnection(url, nullptr) {}

  void serverSends(const std::string& type, Json data) {
    serverSendsText(Json{{"type", type}, {"data", std::move(data)}}.dump());
  }
  void serverSendsText(const std::string& frame) { receive(QString::fromStdString(frame)); }
  void fail(const QString& error) { failed(error); }
  void loseConnection(int closeCode) { ended("The server closed the connection", closeCode); }

 protected:
  bool isOpen() const override { return true; }
  void write(const QString&) override {}
  void shutDown() override {}
  void publish(std::function<void()> emitSignal) override {
    if (!isClosed()) {
      emitSignal();
    }
  }
};

}  // namespace

const QStringList& lobbyScenes() {
  static const QStringList scenes = {"disconnected",
                                     "connected",
                                     "host",
                                     "guest",
                                     "members",
                                     "rejoin",
                                     "error",
                                     "game",
                                     "connection-lost",
                                     "reconnecting",
                                     "restarting",
                                     "reconnect-failed",
                                     "game-pile-reservations"};
  return scenes;
}

QImage captureLobbyScene(const QString& scene, const QString& theme, QSize size) {
  if (!lobbyScenes().contains(scene)) {
    throw std::runtime_error("unknown scene " + scene.toStdString());
  }
  AppWindow window(theme, size);
  window.waitForPage("welcomePage");
  window.setLocalPlayer(kLocal);
  ScriptedConnection* connection = nullptr;
  openLobby(window).setConnectionFactory([&connection](const QString& url) {
    auto made = std::make_unique<ScriptedConnection>(url);
    connection = made.get();
    return made;
  });

  if (scene != "disconnected") {
    window.click(window.find("connectButton"));
    connection->serverSends("login_ack", {{"playerId", kLocal.uuid()}});
    window.find("connectedStatus");
  }
  const bool inGame = scene == "game" || scene == "connection-lost" || scene == "reconnecting" ||
                      scene == "restarting" || scene == "reconnect-failed" ||
                      scene == "game-pile-reservations";
  if (scene == "host" || scene == "members" || scene == "rejoin" || inGame) {
    window.click(window.find("createRoomButton"));
    connection->serverSends("room_created", {{"roomId", kRoomId}});
    window.find("roomBox");
  } else if (scene == "guest") {
    window.click(window.find("roomIdField"));
    window.type(kRoomId);
    window.click(window.find("joinButton"));
    connection->serverSends("joined_room", {{"roomId", kRoomId}});
    window.find("roomBox");
  } else if (scene == "error") {
    connection->serverSends("error", {{"message", "Room ZZZZZZ not found"}});
  }
  if (scene == "members") {
    Json players = Json::array();
    for (const auto& [uuid, name] : std::vector<std::pair<std::string, std::string>>{
             {kLocal.uuid(), kLocal.name()}, {kOther.uuid(), kOther.name()}, {"p3", "Cy"}}) {
      players.push_back({{"uuid", uuid}, {"name", name}, {"avatarId", "1"}, {"isBot", false}});
    }
    connection->serverSends("room_update",
                            {{"roomId", kRoomId}, {"hostId", kLocal.uuid()}, {"players", players}});
    window.find("hostMark");
  } else if (scene == "rejoin") {
    // The connection ends; the next one offers the room back.
    connection->fail("The server closed the connection");
    window.click(window.find("connectButton"));
    connection->serverSends("login_ack", {{"playerId", kLocal.uuid()}});
    window.find("rejoinRoomButton");
  }
  if (inGame) {
    window.click(window.find("startGameButton"));
    if (scene == "game-pile-reservations") {
      connection->serverSendsText(startedFrameForLocalSeat(gameRoundsIn(true)));
    } else {
      connection->serverSends("game_started",
                              {{"initialState", gameRoundsIn().toJson()},
                               {"settings", {{"turnDuration", kServerTurnSeconds}}}});
    }
    window.find("boardCard");
    GamePageState& page = gamePageState(window);
    // Attempts that wait for the scene's answer, or, for the failed scene, never connect.
    ScriptedConnection* attempt = nullptr;
    page.connection().setConnectionFactory(
        [&scene, &attempt](const QString& url) -> std::unique_ptr<ServerConnection> {
          if (scene == "reconnect-failed") {
            throw std::runtime_error("Connection refused");
          }
          auto made = std::make_unique<ScriptedConnection>(url);
          attempt = made.get();
          return made;
        });
    if (scene == "reconnect-failed") {
      page.connection().setReconnectPolicy({.firstDelay = std::chrono::milliseconds(20),
                                            .longestDelay = std::chrono::milliseconds(40),
                                            .giveUpAfter = std::chrono::milliseconds(300)});
    }
    if (scene == "game-pile-reservations") {
      window.settle(300);
      window.hover(window.findAll("opponentEntry").value(0));
    } else if (scene != "game") {
      // A restarting server closes with 1012.
      connection->loseConnection(scene == "restarting" ? 1012 : 1006);
    }
    if (scene == "connection-lost") {
      // The server refuses the seat: the panel says why and offers no second try.
      if (!QTest::qWaitFor([&] { return attempt != nullptr; }, 5000)) {
        throw std::runtime_error("no reconnection was attempted");
      }
      attempt->serverSends("error", {{"message", std::string("Room ") + kRoomId + " not found"}});
      window.find("connectionLostNotice");
    } else if (scene == "restarting") {
      window.find("quietReconnectNote");
    } else if (scene == "reconnecting") {
      (void)QTest::qWaitFor([&] { return page.connection().reconnectAttempt() == 1; }, 5000);
      window.find("reconnectingNotice");
    } else if (scene == "reconnect-failed") {
      window.find("tryAgainButton");
    }
  }
  window.settle(800);
  return window.grab();
}

}  // namespace glimmora
