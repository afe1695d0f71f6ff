// glimmora-screenshot SCREEN THEME OUTPUT.png [--size WxH] [--hover X,Y] [--language L]
// Renders a screen of the client headless, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>

#include "screen_capture.h"
#include "screenshot_cli.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  using namespace glimmora;
  screenshot::ScreenshotCommandLine command("Renders a screen of the client headless to a PNG.",
                                            "screen", captureScreens());
  const QCommandLineOption hover(
      "hover", "Rests the pointer at X,Y in the window, to show hover effects.", "X,Y");
  const QCommandLineOption language(
      "language",
      "en or zh_CN, stored as the player's choice; without it the window speaks the system's "
      "language (LANG), as on a first run.",
      "L");
  command.parser().addOptions({hover, language});
  return screenshot::runScreenshotTool(argc, argv, command, [&] {
    return captureScreen(
        {.screen = command.subject(),
         .theme = command.theme(),
         .size = command.size(),
         .language = command.choice(language, QString(), {"en", "zh_CN"}),
         .hover = command.numberPair(hover, ',', 0, screenshot::kLargestSide, "X,Y")});
  });
}
