// glimmora-lobby-screenshot SCENE THEME OUTPUT.png [--size WxH]
// Renders the lobby, or the online game screen it opens, headless, for looking at it without a
// display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <iostream>

#include "glimmora_client/ui/shell/qml_setup.h"
#include "lobby_scenes.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-lobby-screenshot SCENE THEME OUTPUT.png [--size WxH]\n"
    "  SCENE   disconnected, connected, host, guest, error, game or connection-lost\n"
    "  THEME   dark, light or system\n";

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  QSize size(1100, 700);
  bool ok = args.size() == 3 || (args.size() == 5 && args[3] == "--size");
  if (ok && args.size() == 5) {
    const QStringList parts = args[4].split('x');
    bool widthOk = false;
    bool heightOk = false;
    if (parts.size() == 2) {
      size = QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk));
    }
    ok = widthOk && heightOk && size.width() > 0 && size.height() > 0;
  }
  if (!ok || (args[1] != "dark" && args[1] != "light" && args[1] != "system")) {
    std::cerr << kUsage;
    return 2;
  }

  glimmora::prepareQmlApplication();
  try {
    const QImage image = glimmora::captureLobbyScene(args[0], args[1], size);
    if (!image.save(args[2])) {
      std::cerr << "cannot write " << args[2].toStdString() << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "glimmora-lobby-screenshot: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
