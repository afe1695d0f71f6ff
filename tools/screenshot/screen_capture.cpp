// The window is the real one, with a settings file of its own, opened on the screen the way a
// player or a screen of the client opens it.
#include "screen_capture.h"

#include <stdexcept>

#include <random>

#include "glimmora_client/core/providers/game_setup_notifier.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/repository/local_game_save.h"
#include "glimmora_client/testing/app_window.h"
#include "glimmora_client/ui/welcome/single_player_seats.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

// Long enough for page transitions, hover fades and the busy indicator to settle.
constexpr int kSettleMs = 600;
// The menu's, the victory screen's and the leaderboard's staggered entrances end within this.
constexpr int kEntranceMs = 2000;

// The screen stack's own call for each screen that is not reached from the welcome page by a
// click: the menu replaces everything, as the victory screen makes it; the others go on top.
QString stackCall(const QString& screen) {
  const QString module = QStringLiteral("qrc:/qt/qml/Glimmora/ui/");
  if (screen == "menu" || screen == "menu-continue") {
    return "replace(null, \"" + module + "menu/MainMenuPage.qml\")";
  }
  if (screen == "menu-nologo") {
    return "replace(null, \"" + module +
           "menu/MainMenuPage.qml\", {logoSource: \"qrc:/assets/images/ui/no_logo.png\"})";
  }
  if (screen == "leaderboard") {
    return "push(\"" + module + "leaderboard/LeaderboardPage.qml\")";
  }
  if (screen == "rules" || screen == "rules-keys") {
    return "push(\"" + module + "rules/RulesPage.qml\")";
  }
  if (screen == "lobby") {
    return "push(\"" + module + "lobby/LobbyPage.qml\")";
  }
  const QString replay = screen == "victory-local"
                             ? "[{uuid: \"u\", name: \"Ada\", avatarId: \"1\", isBot: false}]"
                             : "null";
  const QString standings =
      "[{rank: 1, playerId: \"b1\", name: \"HARD BOT 1\", points: 17, cards: 14, nobles: 2},"
      " {rank: 2, playerId: \"u\", name: \"Ada\", points: 15, cards: 12, nobles: 1, isLocal: true},"
      " {rank: 3, playerId: \"b2\", name: \"EASY BOT 2\", points: 15, cards: 13, nobles: 1},"
      " {rank: 4, playerId: \"b3\", name: \"MEDIUM BOT 3\", points: 9, cards: 10, nobles: 0}]";
  // The local game had help: the result says how much.
  const QString help = screen == "victory-local" ? ", takeBacks: 2, hintsUsed: 3" : "";
  return "push(\"" + module + "game/VictoryPage.qml\", {standings: " + standings +
         ", replayPlayers: " + replay + help + "})";
}

// A game against a hard and an easy bot left in its third round, for the screens that offer to
// continue it.
std::string sampleSave() {
  std::mt19937_64 random(7);
  GameSetupResult setup = GameSetupHelper::setupGame(
      localGameSeats({{"u", "Ada"}}, {BotDifficulty::hard, BotDifficulty::easy}), random);
  GlimmoraGameEngine engine(setup.state, std::make_shared<const PointsWinStrategy>(kWinningPoints));
  for (int turn = 0; turn < 6; ++turn) {
    engine.applyAction(Pass{engine.state().currentPlayer()->playerId()});
  }
  return encodeLocalGameSave({.state = engine.state(),
                              .piles = {setup.deck1, setup.deck2, setup.deck3},
                              .turnSeconds = 0,
                              .turnMillisLeft = 0,
                              .round = 3});
}

}  // namespace

const QStringList& captureScreens() {
  static const QStringList screens = {
      "loading",     "welcome",           "welcome-continue", "settings",    "settings-scrolled",
      "botsetup",    "botsetup-continue", "botsetup-people",  "menu",        "menu-continue",
      "menu-nologo", "victory-local",     "victory-online",   "leaderboard", "lobby",
      "rules",       "rules-keys"};
  return screens;
}

QImage captureScreen(const CaptureRequest& request) {
  if (!captureScreens().contains(request.screen)) {
    throw std::runtime_error("unknown screen " + request.screen.toStdString() + " (" +
                             captureScreens().join(", ").toStdString() + ")");
  }
  // The "-continue" screens start with a saved game to offer.
  const bool withSave = request.screen.endsWith("-continue");
  AppWindow window(request.theme, request.size, request.language, nullptr, QLocale::system(),
                   withSave ? sampleSave() : std::string());
  if (request.screen == "loading") {
    // The stored identity loads on the first turn of the event loop; before it the progress
    // screen is up.
    return window.grab();
  }

  window.waitForPage("welcomePage");
  // As after a start from the welcome page; the menu's name chip shows it.
  window.container().identityServiceProvider()->setIdentity("Ada", "avatar_1");
  int settleMs = kSettleMs;
  if (request.screen == "settings" || request.screen == "settings-scrolled") {
    // Opened the way a player opens it, from the welcome page.
    QQuickItem* button = window.find("settingsButton");
    window.settle(kSettleMs);
    window.click(button);
    window.waitForPage("settingsPage");
    if (request.screen == "settings-scrolled") {
      // Part of the page scrolled up under its header.
      window.settle(kSettleMs);
      window.find("settingsScroller")->setProperty("contentY", 130);
    }
  } else if (request.screen.startsWith("botsetup")) {
    if (request.screen == "botsetup-people") {
      // As the last start left it: three people and a bot.
      window.container().gameSetupProvider()->remember({.people = 3,
                                                        .names = {"Bo", "李白", ""},
                                                        .bots = 1,
                                                        .difficulties = {"expert", "easy", "hard"},
                                                        .turnSeconds = 60});
    }
    QQuickItem* button = window.find("singlePlayerButton");
    window.settle(kSettleMs);
    window.click(button);
    window.waitForDialog("botSetupDialog");
  } else if (request.screen != "welcome" && request.screen != "welcome-continue") {
    window.callStack(stackCall(request.screen));
    settleMs = kEntranceMs;
  }
  window.settle(settleMs);
  if (request.screen == "rules-keys") {
    // The end of the page, where the keys are listed.
    QQuickItem* scroller = window.find("rulesScroller");
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    window.settle(kSettleMs);
  }
  if (request.hover) {
    window.hover(*request.hover);
    window.settle(kSettleMs);
  }
  return window.grab();
}

}  // namespace glimmora
