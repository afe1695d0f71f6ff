// Preparing the frameless window at start and the maximise/restore button.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "glimmora_client/ui/shell/window_manager.h"

namespace glimmora {
namespace {

// Each window starts at 300x200 in a state other than normal, so the expected normal state,
// 1100x700 size and centred position can only come from prepareAndShow itself.
TEST(WindowManagerTest, PreparedWindowIsNormalSizedCentredAndFrameless) {
  for (const Qt::WindowState start :
       {Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowMinimized}) {
    QQuickWindow window;
    window.resize(300, 200);
    window.setWindowState(start);
    window.show();

    WindowManager::prepareAndShow(window);

    // Comparing with WindowNoState, not testing a single flag, also fails if any leftover state
    // bit stays combined with the others.
    EXPECT_EQ(window.windowStates(), Qt::WindowNoState) << start;
    EXPECT_EQ(window.size(), QSize(1100, 700));
    EXPECT_EQ(window.geometry().center(), window.screen()->availableGeometry().center());
    EXPECT_EQ(window.minimumSize(), QSize(960, 600));
    EXPECT_TRUE(window.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window.flags().testFlag(Qt::Tool));  // keeps its taskbar entry
    EXPECT_EQ(window.color(), QColor(Qt::transparent));
    EXPECT_TRUE(window.isVisible());
  }
}

TEST(WindowManagerTest, MaximizeTwiceReturnsToThePreviousGeometry) {
  QQuickWindow window;
  WindowManager::prepareAndShow(window);
  // The geometry is taken after prepareAndShow, so the round trip is measured from the placed
  // 1100x700 window.
  const QRect before = window.geometry();
  WindowManager manager;

  manager.toggleMaximized(&window);
  EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
  manager.toggleMaximized(&window);
  EXPECT_EQ(window.windowStates(), Qt::WindowNoState);
  EXPECT_EQ(window.geometry(), before);
}

// Works on plain rectangles without a window: an edge named in the flags follows its part of the
// delta, and the opposite edge is the anchor.
TEST(WindowManagerTest, DraggedEdgesMoveAndTheOthersStayDownToTheMinimum) {
  const QRect start(100, 50, 1100, 700);
  const QSize minimum(960, 600);
  struct Case {
    Qt::Edges edges;
    QPoint delta;
    QRect expected;
  };
  for (const Case& c : {
           // For the right edge only x counts, so the 30 in y changes nothing. With the left edge
           // moved by -40, x goes to 60 and the width to 1140, keeping the right side at 1200.
           // Shrinking by 500 from the left and top stops at 960x600, and x and y stop at 1200 -
           // 960 = 240 and 750 - 600 = 150 so that the far corner does not slide.
           Case{Qt::RightEdge, {50, 30}, {100, 50, 1150, 700}},
           Case{Qt::BottomEdge, {50, 30}, {100, 50, 1100, 730}},
           Case{Qt::LeftEdge, {-40, 0}, {60, 50, 1140, 700}},
           Case{Qt::TopEdge, {0, 20}, {100, 70, 1100, 680}},
           Case{Qt::RightEdge | Qt::BottomEdge, {-500, -500}, {100, 50, 960, 600}},
           Case{Qt::LeftEdge | Qt::TopEdge, {500, 500}, {240, 150, 960, 600}},
           Case{Qt::LeftEdge | Qt::BottomEdge, {-10, 10}, {90, 50, 1110, 710}},
       }) {
    EXPECT_EQ(WindowManager::resizedGeometry(start, c.edges, c.delta, minimum), c.expected)
        << static_cast<int>(c.edges) << " by " << c.delta.x() << "," << c.delta.y();
  }
}

}  // namespace
}  // namespace glimmora
