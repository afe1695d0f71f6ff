// glimmora-game-screenshot SCENE THEME OUTPUT.png [--size WxH] [--players N] [--rounds R]
//                          [--effects on|off] [--language L]
// Renders the game screen headless in one of its states, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>

#include "game_scenes.h"
#include "screenshot_cli.h"

// Turns the command line into one SceneRequest and hands it to captureScene, which draws the
// picture. The options are registered first, then runScreenshotTool gets the parser and a callback
// that builds the request. The macro links in the statically built QML plugin, which nothing else
// here refers to.
Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  using namespace glimmora;
  screenshot::ScreenshotCommandLine command(
      "Renders the game screen headless in one of its states to a PNG.", "scene", gameScenes());
  const QCommandLineOption players("players", "Seats at the table, 2 to 4 (default 4).", "N");
  const QCommandLineOption rounds(
      "rounds", "Rounds the bots play for every seat before the picture (default 9).", "R");
  const QCommandLineOption effects("effects", "The visual effects, on or off (default on).",
                                   "on|off");
  const QCommandLineOption language(
      "language",
      "en or zh_CN, stored as the player's choice; without it the window speaks the system's "
      "language (LANG), as on a first run.",
      "L");
  command.parser().addOptions({players, rounds, effects, language});
  // The options are read inside the callback because they have values only after parsing. Seats
  // are limited to 2 to 4 and rounds to 0 to kMostRounds; a missing language stays an empty
  // string, which means the system's language.
  return screenshot::runScreenshotTool(argc, argv, command, [&] {
    return captureScene({.scene = command.subject(),
                         .theme = command.theme(),
                         .size = command.size(),
                         .seats = command.wholeNumber(players, 4, 2, 4),
                         .rounds = command.wholeNumber(rounds, 9, 0, kMostRounds),
                         .effects = command.choice(effects, "on", {"on", "off"}) == "on",
                         .language = command.choice(language, QString(), {"en", "zh_CN"})});
  });
}
