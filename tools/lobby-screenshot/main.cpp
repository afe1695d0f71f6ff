// glimmora-lobby-screenshot SCENE THEME OUTPUT.png [--size WxH]
// Renders the lobby, or the online game screen it opens, headless, for looking at it without a
// display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <iostream>

#include "glimmora_client/ui/shell/qml_setup.h"
#include "lobby_scenes.h"
#include "screenshot_cli.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-lobby-screenshot SCENE THEME OUTPUT.png [--size WxH]\n"
    "  SCENE   disconnected, connected, host, guest, members, rejoin, error, game,\n"
    "          connection-lost, reconnecting, restarting or reconnect-failed\n"
    "  THEME   dark, light or system\n";

}  // namespace

int main(int argc, char** argv) {
  glimmora::screenshot::preferOffscreenPlatform();
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  std::optional<QSize> size = QSize(1100, 700);
  if (args.size() == 5 && args[3] == "--size") {
    size = glimmora::screenshot::parseSize(args[4]);
  } else if (args.size() != 3) {
    size.reset();
  }
  if (!size || !glimmora::screenshot::isThemeName(args[1])) {
    std::cerr << kUsage;
    return 2;
  }

  glimmora::prepareQmlApplication();
  return glimmora::screenshot::writeCapture(
      "glimmora-lobby-screenshot",
      [&] { return glimmora::captureLobbyScene(args[0], args[1], *size); }, args[2]);
}
