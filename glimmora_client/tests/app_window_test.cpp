// The window driver's clicks land on what they aim at when the screen is about to change under
// the pointer: a page still sliding in and an item a pending layout is about to move.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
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

}  // namespace
}  // namespace glimmora
