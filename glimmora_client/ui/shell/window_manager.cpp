// The window keeps its taskbar entry: it stays a plain Qt::Window, never a tool window.
#include "glimmora_client/ui/shell/window_manager.h"

#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

namespace glimmora {

// Flags, state and geometry are all set before show(), so the window first appears in its final
// place.
void WindowManager::prepareAndShow(QWindow& window) {
  // setFlags replaces every earlier flag, so both have to be named here.
  window.setFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowStates(Qt::WindowNoState);
  window.resize(kInitialSize);
  if (const QScreen* screen = window.screen()) {
    QRect frame(QPoint(), kInitialSize);
    // The available area leaves out the taskbar and has the screen's own origin. An area of 1920 x
    // 1040 at (0, 0) has its centre at (959, 519), which puts the window at (410, 170).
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

bool WindowManager::startResize(QWindow* window, int edges) {
  // A null window gives the same false as a system that cannot resize; resizeFrom then ignores the
  // null as well.
  return window != nullptr && window->startSystemResize(Qt::Edges(edges));
}

void WindowManager::resizeFrom(QWindow* window, int edges, const QRect& start,
                               const QPoint& delta) {
  if (window != nullptr) {
    // Works from `start`, not from the current geometry, so `delta` must be the whole distance
    // since the drag began.
    window->setGeometry(resizedGeometry(start, Qt::Edges(edges), delta,
                                        window->minimumSize().expandedTo(kMinimumSize)));
  }
}

QRect WindowManager::resizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta,
                                     QSize minimum) {
  QRect frame = start;
  if (edges.testFlag(Qt::LeftEdge)) {
    // QRect's right() is left + width - 1, hence the + 1. With left 100, width 1100 and minimum
    // 960, the left edge stops at 1199 + 1 - 960 = 240, even when dragged by 300.
    frame.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - minimum.width()));
  } else if (edges.testFlag(Qt::RightEdge)) {
    frame.setWidth(std::max(start.width() + delta.x(), minimum.width()));
  }
  if (edges.testFlag(Qt::TopEdge)) {
    frame.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - minimum.height()));
  } else if (edges.testFlag(Qt::BottomEdge)) {
    frame.setHeight(std::max(start.height() + delta.y(), minimum.height()));
  }
  return frame;
}

}  // namespace glimmora
