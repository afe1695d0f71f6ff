// glimmora-screenshot SCREEN THEME OUTPUT.png [--size WxH] [--hover X,Y] [--language L]
// Renders a screen of the client headless, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QPoint>
#include <iostream>
#include <optional>

#include "glimmora_client/ui/shell/qml_setup.h"
#include "screen_capture.h"
#include "screenshot_cli.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-screenshot SCREEN THEME OUTPUT.png [--size WxH] [--hover X,Y]"
    " [--language L]\n"
    "  SCREEN  loading, welcome, settings, botsetup, menu, menu-nologo, victory-local,\n"
    "          victory-online, leaderboard, lobby or rules\n"
    "  THEME   dark, light or system\n"
    "  L       default (the texts as written), en or zh_CN\n";

// Parses "X,Y" into two non-negative integers.
std::optional<QPoint> parsePoint(const QString& text) {
  const QStringList parts = text.split(',');
  if (parts.size() != 2) {
    return std::nullopt;
  }
  bool xOk = false;
  bool yOk = false;
  const QPoint point(parts[0].toInt(&xOk), parts[1].toInt(&yOk));
  if (!xOk || !yOk || point.x() < 0 || point.y() < 0) {
    return std::nullopt;
  }
  return point;
}

}  // namespace

int main(int argc, char** argv) {
  glimmora::screenshot::preferOffscreenPlatform();
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  if (args.size() < 3 || args.size() % 2 == 0) {
    std::cerr << kUsage;
    return 2;
  }
  glimmora::CaptureRequest request{args[0], args[1]};
  for (int i = 3; i + 1 < args.size(); i += 2) {
    const QString& option = args[i];
    const QString& value = args[i + 1];
    bool ok = false;
    if (option == "--size") {
      const auto size = glimmora::screenshot::parseSize(value);
      ok = size.has_value();
      request.size = size.value_or(request.size);
    } else if (option == "--language") {
      request.language = value;
      ok = value == "default" || value == "en" || value == "zh_CN";
    } else if (option == "--hover") {
      request.hover = parsePoint(value);
      ok = request.hover.has_value();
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
      "glimmora-screenshot", [&] { return glimmora::captureScreen(request); }, args[2]);
}
