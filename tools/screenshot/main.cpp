// glimmora-screenshot SCREEN THEME OUTPUT.png [--size WxH] [--hover X,Y]
// Renders a screen of the client headless, for looking at it without a display.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <iostream>

#include "glimmora_client/ui/shell/qml_setup.h"
#include "screen_capture.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace {

constexpr const char* kUsage =
    "usage: glimmora-screenshot SCREEN THEME OUTPUT.png [--size WxH] [--hover X,Y]\n"
    "  SCREEN  loading, welcome, settings, botsetup, menu, menu-nologo, victory-local,\n"
    "          victory-online or leaderboard\n"
    "  THEME   dark, light or system\n";

// Parses "AxB" or "A,B" into two non-negative integers.
std::optional<std::pair<int, int>> parsePair(const QString& text, QChar separator) {
  const QStringList parts = text.split(separator);
  bool firstOk = false;
  bool secondOk = false;
  if (parts.size() != 2) {
    return std::nullopt;
  }
  const int first = parts[0].toInt(&firstOk);
  const int second = parts[1].toInt(&secondOk);
  if (!firstOk || !secondOk || first < 0 || second < 0) {
    return std::nullopt;
  }
  return std::pair(first, second);
}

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
  glimmora::CaptureRequest request{args[0], args[1]};
  for (int i = 3; i + 1 < args.size(); i += 2) {
    const bool isSize = args[i] == "--size";
    const auto pair = parsePair(args[i + 1], isSize ? 'x' : ',');
    if (!pair || (!isSize && args[i] != "--hover")) {
      std::cerr << "cannot use " << args[i].toStdString() << " " << args[i + 1].toStdString()
                << "\n"
                << kUsage;
      return 2;
    }
    if (isSize) {
      request.size = QSize(pair->first, pair->second);
    } else {
      request.hover = QPoint(pair->first, pair->second);
    }
  }
  if (request.theme != "dark" && request.theme != "light" && request.theme != "system") {
    std::cerr << kUsage;
    return 2;
  }

  glimmora::prepareQmlApplication();
  try {
    const QImage image = glimmora::captureScreen(request);
    if (!image.save(args[2])) {
      std::cerr << "cannot write " << args[2].toStdString() << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "glimmora-screenshot: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
