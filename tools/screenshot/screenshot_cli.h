// What the screenshot tools share on their command lines: the headless platform, sizes, theme
// names, and writing the picture with the exit status to return.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace glimmora::screenshot {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names another; call before the
// application object exists.
void preferOffscreenPlatform();

// "WxH" with both sides positive.
std::optional<QSize> parseSize(const QString& text);

bool isThemeName(const QString& name);

// Renders with `capture` and writes the PNG to `path`: 0, or 1 with the reason on stderr.
int writeCapture(const char* tool, const std::function<QImage()>& capture, const QString& path);

}  // namespace glimmora::screenshot
