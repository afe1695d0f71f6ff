// Most scenes show a game some rounds in, played by bots for every seat and then handed to the page
// like an online game's repository, so nothing moves while the picture is taken. The veil needs
// real bot turns, so it runs a local game. The log's scenes open the page before the rounds. The
// prepared games are dealt and played from fixed seeds: the same scene gives the same picture.
#include "game_scenes.h"

#include <QQmlProperty>
#include <QTest>
#include <stdexcept>

#include "glimmora_client/core/providers/visual_settings_notifier.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_shared/ai/bot_factory.h"

namespace glimmora {
namespace {

constexpr int kTurnSeconds = 45;
constexpr std::uint64_t kDealSeed = 7;

std::vector<PlayerIdentity> seatsFor(int count) {
  std::vector<PlayerIdentity> seats = {PlayerIdentity("local-player", "Ada", "avatar_1"),
                                       PlayerIdentity("bot_0", "HARD BOT 1", "2", true),
                                       PlayerIdentity("bot_1", "EASY BOT 2", "3", true),
                                       PlayerIdentity("bot_2", "STD BOT 3", "4", true)};
  seats.erase(seats.begin() + count, seats.end());
  return seats;
}

// A game already under way, handed to the page like an online game's repository: opening the page
// does not deal it again.
class PlayedGameRepository final : public IGameRepository {
 public:
  PlayedGameRepository() : game_(kTurnSeconds) {
    game_.dealFromSeed(kDealSeed);
    connect(&game_, &IGameRepository::stateReceived, this, &IGameRepository::stateReceived);
  }
  LocalGameRepository& game() { return game_; }

  GameState currentState() const override { return game_.currentState(); }
  int turnDuration() const override { return game_.turnDuration(); }
  void initialize(const std::vector<PlayerIdentity>&) override {}
  void applyAction(const Action& action) override { game_.applyAction(action); }
  void dispose() override { game_.dispose(); }

 private:
  LocalGameRepository game_;
};

// Every seat, the local one included, plays standard-bot moves for `rounds` rounds, or to the end
// when `rounds` is negative.
void playRounds(LocalGameRepository& repository, int rounds) {
  for (int move = 0;
       rounds < 0 || move < rounds * static_cast<int>(repository.currentState().players().size());
       ++move) {
    GameState state = repository.currentState();
    if (state.status() != GameStatus::playing) {
      return;
    }
    const std::string& seat = state.seatAtTurn()->uuid();
    Action action =
        BotFactory::createBot(BotDifficulty::standard, seat, move)->computeNextMove(state);
    repository.applyAction(action);
  }
}

// One round in which every seat that can reserves the top card of pile 3 unseen.
void reserveFromPileAround(LocalGameRepository& repository) {
  for (std::size_t seat = 0; seat < repository.currentState().players().size(); ++seat) {
    GameState state = repository.currentState();
    const PlayerState* player = state.currentPlayer();
    if (state.status() != GameStatus::playing || player == nullptr) {
      return;
    }
    if (player->reservedCards().size() < 3 && state.deckCount(3) > 0) {
      repository.applyAction(ReserveFromPile{player->playerId(), 3});
    } else {
      repository.applyAction(BotFactory::createBot(BotDifficulty::standard, player->playerId(), 0)
                                 ->computeNextMove(state));
    }
  }
}

}  // namespace

const QStringList& gameScenes() {
  static const QStringList scenes = {"board",
                                     "selection",
                                     "hover-card",
                                     "noble-preview",
                                     "opponent-detail",
                                     "card-dialog",
                                     "pile-dialog",
                                     "reserved-dialog",
                                     "dialog-title-bar",
                                     "veil",
                                     "victory",
                                     "log",
                                     "last-move",
                                     "log-folded",
                                     "bot-move",
                                     "pile-reservations",
                                     "pause",
                                     "leave",
                                     "leave-online",
                                     "hint",
                                     "take-back",
                                     "taken-back",
                                     "keyboard-focus",
                                     "hand-over"};
  return scenes;
}

QImage captureScene(const SceneRequest& request) {
  const QString& scene = request.scene;
  if (!gameScenes().contains(scene)) {
    throw std::runtime_error("unknown scene " + scene.toStdString());
  }
  std::vector<PlayerIdentity> seats = seatsFor(request.seats);
  AppWindow window(request.theme, request.size, request.language);
  window.waitForPage("welcomePage");
  window.setLocalPlayer(seats.front());
  window.container().visualSettingsProvider()->toggle(request.effects);

  PlayedGameRepository prepared;
  // A bot's move lit behind the veil, while the next bot waits for its turn.
  if (scene == "bot-move") {
    openGame(window, seats, nullptr, 1500);
    window.click(window.find("bankToken_red"));
    window.click(window.find("confirmButton"));
    if (!QTest::qWaitFor(
            [&] {
              return gamePageState(window).log().lastMove().value("playerId").toString() == "bot_0";
            },
            10000)) {
      throw std::runtime_error("the first bot did not move");
    }
    window.settle(300);
    return window.grab();
  }
  // Two people and a bot at one screen: the table covered until the first person is there.
  if (scene == "hand-over") {
    openGame(window, {seats.front(), PlayerIdentity("person-2", "Bo 李", "2"), seatsFor(2).back()},
             nullptr, 60000);
    window.find("handOverReadyButton");
    window.settle(600);
    return window.grab();
  }
  // A local game of the person against the bots, whose helps (pause, take-back, hint) only a game
  // run here offers; the bots wait long enough for the picture.
  if (scene == "pause" || scene == "leave" || scene == "hint" || scene == "take-back" ||
      scene == "taken-back") {
    openGame(window, seats, nullptr, 60000);
    window.find("boardCard");
    window.settle(600);
    if (scene == "pause") {
      window.pressKey(Qt::Key_P);
      window.find("pauseOverlay");
    } else if (scene == "leave") {
      window.pressKey(Qt::Key_Escape);
      window.waitForDialog("leaveDialog");
    } else if (scene == "hint") {
      window.pressKey(Qt::Key_H);
      if (!QTest::qWaitFor(
              [&] {
                return gamePageState(window).hint().moveData().toMap().value("serial").toInt() > 0;
              },
              10000)) {
        throw std::runtime_error("no hint came");
      }
    } else {
      // The person's move, and the bots' replies, to take back.
      QQmlProperty::write(window.find("gamePage"), "botPauseMs", 1);
      window.click(window.find("bankToken_red"));
      window.click(window.find("bankToken_blue"));
      window.click(window.find("bankToken_green"));
      window.click(window.find("confirmButton"));
      if (!QTest::qWaitFor([&] { return gamePageState(window).takeBack().enabled(); }, 20000)) {
        throw std::runtime_error("nothing to take back");
      }
      if (scene == "taken-back") {
        window.pressKey(Qt::Key_Z, Qt::ControlModifier);
      } else {
        window.hover(window.find("takeBackButton"));
      }
    }
    window.settle(900);
    return window.grab();
  }
  if (scene == "veil") {
    openGame(window, seats, nullptr, 60000);
    window.click(window.find("bankToken_red"));
    window.click(window.find("confirmButton"));
    window.find("veil");
    window.settle(600);
    return window.grab();
  }
  prepared.game().initialize(seats);
  // The log tells only the moves the page saw: those scenes open the page first, then the
  // rounds are played under it, each state drawn as it comes.
  if (scene == "log" || scene == "last-move" || scene == "log-folded") {
    openGame(window, seats, &prepared, 0);
    window.find("boardCard");
    for (int round = 0; round < request.rounds; ++round) {
      playRounds(prepared.game(), 1);
      window.settle(50);
    }
    if (scene == "log-folded") {
      window.pressKey(Qt::Key_L);
    }
    // The last seat has just moved: its glow is at its brightest a moment later.
    window.settle(scene == "last-move" ? 350 : 1500);
    return window.grab();
  }
  if (scene == "victory") {
    playRounds(prepared.game(), -1);
    pushGame(window, seats, &prepared, 0);
    window.find("victoryPage");
    window.settle(1500);
    return window.grab();
  }
  playRounds(prepared.game(), request.rounds);
  // Every seat's pile reservation, the local player's face up and the others' as their backs, in
  // the panels, the opponent detail and the log.
  if (scene == "pile-reservations") {
    openGame(window, seats, &prepared, 0);
    window.find("boardCard");
    reserveFromPileAround(prepared.game());
    window.settle(300);
    window.hover(window.findAll("opponentEntry").value(0));
    window.settle(900);
    return window.grab();
  }
  openGame(window, seats, &prepared, 0);
  window.find("boardCard");
  window.settle(600);

  if (scene == "selection") {
    window.click(window.find("bankToken_blue"));
    window.click(window.find("bankToken_green"));
    window.click(window.find("bankToken_black"));
  } else if (scene == "hover-card") {
    window.hover(window.findAll("boardCard").value(2));
  } else if (scene == "noble-preview") {
    window.hover(window.find("nobleTile"));
  } else if (scene == "opponent-detail") {
    window.hover(window.findAll("opponentEntry").last());
  } else if (scene == "reserved-dialog") {
    // The dialog of a card of the player's own hand, which offers no second reservation.
    window.click(window.findAll("reservedCard").value(0));
    window.find("dialogCard");
  } else if (scene == "pile-dialog") {
    window.click(window.find("pile3"));
    window.find("dialogCard");
  } else if (scene == "keyboard-focus") {
    // On tier 3's first card, past the bank and the pile.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right}) {
      window.pressKey(key);
    }
  } else if (scene == "leave-online") {
    window.pressKey(Qt::Key_Escape);
    window.waitForDialog("leaveDialog");
  } else if (scene == "card-dialog" || scene == "dialog-title-bar") {
    window.click(window.findAll("boardCard").value(1));
    window.find("dialogCard");
    if (scene == "dialog-title-bar") {
      window.settle(300);
      window.hover(window.find("maximizeButton"));
    }
  }
  window.settle(600);
  return window.grab();
}

}  // namespace glimmora
