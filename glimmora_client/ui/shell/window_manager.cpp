// The window keeps its taskbar entry: it stays a plain Qt::Window, never a tool window.
#include "glimmora_client/ui/shell/window_manager.h"

#include <QQuickWindow>
#include <QScreen>

namespace glimmora {

void WindowManager::prepareAndShow(QWindow& window) {
  window.setFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowStates(Qt::WindowNoState);
  window.resize(kInitialSize);
  if (const QScreen* screen = window.screen()) {
    QRect frame(QPoint(), kInitialSize);
    frame.moveCenter(screen->availableGeometry().center());
    window.setPosition(frame.topLeft());
  }
  window.setMinimumSize(kMinimumSize);
  if (auto* quickWindow = qobject_cast<QQuickWindow*>(&window)) {
    quickWindow->setColor(Qt::transparent);
  }
  window.show();
  window.requestActivate();
}

void WindowManager::minimize(QWindow* window) {
  if (window != nullptr) {
    window->showMinimized();
  }
}

void WindowManager::toggleMaximized(QWindow* window) {
  if (window == nullptr) {
    return;
  }
  if (window->windowStates().testFlag(Qt::WindowMaximized)) {
    window->showNormal();
  } else {
    window->showMaximized();
  }
}

void WindowManager::close(QWindow* window) {
  if (window != nullptr) {
    window->close();
  }
}

void WindowManager::startDrag(QWindow* window) {
  if (window != nullptr) {
    window->startSystemMove();
  }
}

}  // namespace glimmora
