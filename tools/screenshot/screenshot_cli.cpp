#include "screenshot_cli.h"

#include <QStringList>
#include <exception>
#include <iostream>

namespace glimmora::screenshot {

void preferOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

std::optional<QSize> parseSize(const QString& text) {
  const QStringList parts = text.split('x');
  if (parts.size() != 2) {
    return std::nullopt;
  }
  bool widthOk = false;
  bool heightOk = false;
  const QSize size(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk));
  if (!widthOk || !heightOk || size.width() <= 0 || size.height() <= 0) {
    return std::nullopt;
  }
  return size;
}

bool isThemeName(const QString& name) {
  return name == "dark" || name == "light" || name == "system";
}

int writeCapture(const char* tool, const std::function<QImage()>& capture, const QString& path) {
  try {
    if (!capture().save(path)) {
      std::cerr << "cannot write " << path.toStdString() << "\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << tool << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace glimmora::screenshot
