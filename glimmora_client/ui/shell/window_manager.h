// The window operations of the frameless window: start-up preparation, what the title bar's
// drag area and buttons ask for, and resizing from the edges.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

namespace glimmora {

class WindowManager : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE(<QWindow>)
  QML_ELEMENT
  QML_SINGLETON

 public:
  static constexpr QSize kInitialSize{1100, 700};
  static constexpr QSize kMinimumSize{960, 600};

  using QObject::QObject;

  // Hides the system title bar, returns a full-screen, maximised or minimised window to normal,
  // sizes it 1100 x 700, centres it on its screen, sets the minimum size and the transparent
  // background, then shows it and gives it the keyboard focus.
  static void prepareAndShow(QWindow& window);

  Q_INVOKABLE void minimize(QWindow* window);
  // Restores a maximised window and maximises any other.
  Q_INVOKABLE void toggleMaximized(QWindow* window);
  Q_INVOKABLE void close(QWindow* window);
  // Hands the pointer to the window system, which moves the window until the button is released.
  Q_INVOKABLE void startDrag(QWindow* window);
  // Hands the pointer to the window system, which resizes the window from `edges` (Qt::Edges)
  // until the button is released. False where the system cannot: the caller then follows the
  // pointer itself with resizeFrom.
  Q_INVOKABLE bool startResize(QWindow* window, int edges);
  // Gives the window the geometry `start` had with `edges` dragged by `delta`.
  Q_INVOKABLE void resizeFrom(QWindow* window, int edges, const QRect& start, const QPoint& delta);

  // `start` with `edges` moved by `delta`, no smaller than `minimum`: the edges not dragged stay
  // where they were, also when the size stops at the minimum.
  static QRect resizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum);
};

}  // namespace glimmora
