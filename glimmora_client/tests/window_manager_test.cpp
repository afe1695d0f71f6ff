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

TEST(WindowManagerTest, PreparedWindowIsNormalSizedCentredAndFrameless) {
  for (const Qt::WindowState start :
       {Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowMinimized}) {
    QQuickWindow window;
    window.resize(300, 200);
    window.setWindowState(start);
    window.show();

    WindowManager::prepareAndShow(window);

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
  const QRect before = window.geometry();
  WindowManager manager;

  manager.toggleMaximized(&window);
  EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
  manager.toggleMaximized(&window);
  EXPECT_EQ(window.windowStates(), Qt::WindowNoState);
  EXPECT_EQ(window.geometry(), before);
}

}  // namespace
}  // namespace glimmora
