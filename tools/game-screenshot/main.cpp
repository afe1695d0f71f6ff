// glimmora-game-screenshot SCENE THEME OUTPUT.png [--size WxH] [--players N] [--rounds R]
//                          [--effects on|off]
// Renders the game screen headless in one of its states, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <iostream>

#include "game_scenes.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "screenshot_cli.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-game-screenshot SCENE THEME OUTPUT.png [--size WxH] [--players N] "
    "[--rounds R] [--effects on|off]\n"
    "  SCENE   board, selection, hover-card, noble-preview, opponent-detail, card-dialog,\n"
    "          dialog-title-bar, veil, victory, log, last-move, log-folded or bot-move\n"
    "  THEME   dark, light or system\n"
    "  N       2 to 4 seats (default 4)\n"
    "  R       rounds the bots play for every seat first (default 9)\n";

}  // namespace

int main(int argc, char** argv) {
  glimmora::screenshot::preferOffscreenPlatform();
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  if (args.size() < 3 || args.size() % 2 == 0) {
    std::cerr << kUsage;
    return 2;
  }
  glimmora::SceneRequest request{args[0], args[1]};
  for (int i = 3; i + 1 < args.size(); i += 2) {
    const QString& option = args[i];
    const QString& value = args[i + 1];
    bool ok = true;
    if (option == "--size") {
      const auto size = glimmora::screenshot::parseSize(value);
      ok = size.has_value();
      request.size = size.value_or(request.size);
    } else if (option == "--players") {
      request.seats = value.toInt(&ok);
      ok = ok && request.seats >= 2 && request.seats <= 4;
    } else if (option == "--rounds") {
      request.rounds = value.toInt(&ok);
      ok = ok && request.rounds >= 0;
    } else if (option == "--effects") {
      ok = value == "on" || value == "off";
      request.effects = value == "on";
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "cannot use " << option.toStdString() << " " << value.toStdString() << "\n"
                << kUsage;
      return 2;
    }
  }
  if (!glimmora::screenshot::isThemeName(request.theme)) {
    std::cerr << kUsage;
    return 2;
  }

  glimmora::prepareQmlApplication();
  return glimmora::screenshot::writeCapture(
      "glimmora-game-screenshot", [&] { return glimmora::captureScene(request); }, args[2]);
}
