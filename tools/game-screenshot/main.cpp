// glimmora-game-screenshot SCENE THEME OUTPUT.png [--size WxH] [--players N] [--rounds R]
//                          [--effects on|off]
// Renders the game screen headless in one of its states, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <iostream>

#include "game_scenes.h"
#include "glimmora_client/ui/shell/qml_setup.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-game-screenshot SCENE THEME OUTPUT.png [--size WxH] [--players N] "
    "[--rounds R] [--effects on|off]\n"
    "  SCENE   board, selection, hover-card, noble-preview, opponent-detail, card-dialog, veil\n"
    "          or victory\n"
    "  THEME   dark, light or system\n"
    "  N       2 to 4 seats (default 4)\n"
    "  R       rounds the bots play for every seat first (default 9)\n";

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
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
      const QStringList parts = value.split('x');
      bool widthOk = false;
      bool heightOk = false;
      if (parts.size() == 2) {
        request.size = QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk));
      }
      ok = widthOk && heightOk && request.size.width() > 0 && request.size.height() > 0;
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
  if (request.theme != "dark" && request.theme != "light" && request.theme != "system") {
    std::cerr << kUsage;
    return 2;
  }

  glimmora::prepareQmlApplication();
  try {
    const QImage image = glimmora::captureScene(request);
    if (!image.save(args[2])) {
      std::cerr << "cannot write " << args[2].toStdString() << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "glimmora-game-screenshot: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
