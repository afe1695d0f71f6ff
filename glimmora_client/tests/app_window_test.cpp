// The window driver's clicks land on what they aim at when the screen is about to change under
// the pointer: a page still sliding in, a popup still fading out over the item, and an item a
// pending layout is about to move.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "glimmora_client/testing/app_window.h"

namespace glimmora {
namespace {

TEST(AppWindowTest, AClickOnAPageStillSlidingInWaitsForItToArrive) {
  AppWindow window;
  window.waitForPage("welcomePage");
  QQmlProperty::write(window.find("nicknameField"), "text", "Ada");
  window.click(window.find("multiplayerButton"));
  // The lobby is on its way in: the screen stack takes no press until it is at rest.
  QObject* screens = window.find("screenStack");
  ASSERT_TRUE(screens->property("busy").toBool());

  window.click(window.find("backButton"));
  EXPECT_NO_THROW(window.waitForPage("welcomePage"));
}

TEST(AppWindowTest, AClickAimsWhereAPendingLayoutPutsTheItem) {
  AppWindow window;
  window.waitForPage("welcomePage");
  QQmlComponent component(qmlEngine(&window.window()));
  component.setData(R"(
    import QtQuick
    Column {
      property int clicks: 0
      z: 1000
      Rectangle { objectName: "spacer"; width: 120; height: 10 }
      Rectangle {
        objectName: "target"
        width: 120
        height: 40
        MouseArea { anchors.fill: parent; onClicked: parent.parent.clicks += 1 }
      }
    })",
                    QUrl());
  std::unique_ptr<QQuickItem> column(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_NE(column, nullptr) << component.errorString().toStdString();
  column->setParentItem(window.window().contentItem());
  window.waitForRest();

  // The column places the target 200 pixels lower at its next layout, not before.
  QQmlProperty::write(window.find("spacer"), "height", 210);
  window.click(window.find("target"));
  EXPECT_EQ(column->property("clicks").toInt(), 1);
}

TEST(AppWindowTest, AClickWaitsForAPopupFadingOutOverTheItem) {
  AppWindow window;
  window.waitForPage("welcomePage");
  QQmlComponent component(qmlEngine(&window.window()));
  component.setData(R"(
    import QtQuick
    import QtQuick.Controls
    Item {
      property int clicks: 0
      property alias popup: popup
      z: 1000
      width: 200
      height: 200
      Rectangle {
        objectName: "target"
        width: 200
        height: 200
        MouseArea { anchors.fill: parent; onClicked: parent.parent.clicks += 1 }
      }
      Popup {
        id: popup
        width: 200
        height: 200
        exit: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 400 } }
      }
    })",
                    QUrl());
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  root->setParentItem(window.window().contentItem());
  // Owned by the window like every popup of the screens, so the driver sees it.
  root->setParent(&window.window());
  auto* popup = qvariant_cast<QObject*>(root->property("popup"));
  QMetaObject::invokeMethod(popup, "open");
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));

  QMetaObject::invokeMethod(popup, "close");
  window.click(window.find("target"));
  EXPECT_EQ(root->property("clicks").toInt(), 1);
}

}  // namespace
}  // namespace glimmora
