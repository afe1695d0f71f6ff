// Renders one screen of the client, in a chosen theme, to an image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace glimmora {

struct CaptureRequest {
  // One of captureScreens(): "menu-nologo" is the menu as it draws when the logo picture cannot
  // be loaded, "lobby" the lobby before it connects.
  QString screen;
  // "dark", "light" or "system", stored as the theme mode before the window opens.
  QString theme;
  // The window's size; the settings page needs more height than 700 to show all of it.
  QSize size{1100, 700};
  // "en" or "zh_CN", stored as the language before the window opens; empty stores none, so the
  // window speaks the system's language as on a first run.
  QString language;
  // Where to rest the pointer, in window coordinates, to show hover effects.
  std::optional<QPoint> hover = std::nullopt;
};

// "loading", "welcome", "settings", ...: the screens captureScreen draws.
const QStringList& captureScreens();

// Runs the client's window with its own empty settings file and returns what it shows; throws
// std::runtime_error naming what went wrong.
QImage captureScreen(const CaptureRequest& request);

}  // namespace glimmora
