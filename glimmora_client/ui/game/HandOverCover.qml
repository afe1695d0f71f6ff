// Covers the whole table between two people's turns at a shared screen, so that the one who just
// played does not see what the next holds and the next does not see the last one's hand: the table
// behind it is already shown as a watcher sees it. The next person's "I'm {name}" lifts it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: cover
    objectName: "handOverCover"

    required property SeatHandOver handOver

    visible: handOver.covering
    color: Providers.appThemeProvider.themeData.scaffoldBackground
    onVisibleChanged: {
        if (visible) {
            readyButton.forceActiveFocus()
        }
    }

    // Nothing below is reached while the table is covered.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - Sizes.px(48), Sizes.px(520))
        spacing: Sizes.px(16)

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Glyphs.person
            size: Sizes.px(56)
            color: Providers.appThemeProvider.themeData.primary
        }
        Label {
            objectName: "handOverTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            //: Between two people's turns at one screen: whom to give the screen to.
            text: qsTr("请把屏幕交给 %1").arg(cover.handOver.nextName)
            font.family: TextFaces.reading
            font.pixelSize: Sizes.font(26)
            font.bold: true
            color: Providers.appThemeProvider.themeData.onBackground
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("其他玩家请不要看屏幕。")
            font.pixelSize: Sizes.font(15)
            color: Providers.appThemeProvider.themeData.onBackground
            opacity: 0.75
        }
        Button {
            id: readyButton
            objectName: "handOverReadyButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Sizes.px(8)
            //: The next person says they are at the screen; the table is shown to them.
            text: qsTr("我是 %1").arg(cover.handOver.nextName)
            font.family: TextFaces.reading
            font.pixelSize: Sizes.font(17)
            font.bold: true
            leftPadding: Sizes.px(28)
            rightPadding: Sizes.px(28)
            topPadding: Sizes.px(12)
            bottomPadding: Sizes.px(12)
            readonly property color fill: Providers.appThemeProvider.themeData.primary
            contentItem: Label {
                text: readyButton.text
                font: readyButton.font
                color: Providers.appThemeProvider.themeData.onPrimary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Sizes.px(10)
                color: readyButton.down ? Qt.darker(readyButton.fill, 1.15)
                                        : readyButton.hovered ? Qt.lighter(readyButton.fill, 1.08)
                                                              : readyButton.fill
                border.width: readyButton.visualFocus ? 2 : 0
                border.color: Providers.appThemeProvider.themeData.onBackground
            }
            onClicked: cover.handOver.ready()
            Keys.onReturnPressed: cover.handOver.ready()
            Keys.onEnterPressed: cover.handOver.ready()
        }
    }
}
