// The pause overlay of a local game: the table dimmed under "Paused" and a button to resume. It
// only dims: everything under it is what the player saw before pausing.
import QtQuick
import QtQuick.Controls
import Glimmora

Rectangle {
    id: overlay
    objectName: "pauseOverlay"

    property GamePause pause

    visible: pause !== null && pause.overlayOpen
    color: Qt.rgba(0, 0, 0, 0.6)

    // Nothing under the overlay can be tapped or hovered.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: Sizes.px(24)

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: Glyphs.pause
            size: Sizes.px(64)
            color: GlimmoraColors.amber
        }
        Text {
            objectName: "pausedTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("已暂停")
            color: "white"
            font.pixelSize: Sizes.font(34)
            font.bold: true
            font.letterSpacing: Sizes.px(2)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("回合计时已停止。")
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: Sizes.font(15)
        }
        Button {
            id: resume
            objectName: "resumeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("继续")
            implicitHeight: Sizes.px(48)
            leftPadding: Sizes.px(32)
            rightPadding: Sizes.px(32)
            // The page keeps the keyboard: P and Escape still resume.
            focusPolicy: Qt.NoFocus
            contentItem: Row {
                spacing: Sizes.px(8)
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Glyphs.playArrow
                    size: Sizes.px(22)
                    color: "black"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: resume.text
                    color: "black"
                    font.pixelSize: Sizes.font(16)
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: Sizes.px(4)
                color: resume.hovered ? Qt.lighter(GlimmoraColors.amber, 1.15) : GlimmoraColors.amber
            }
            onClicked: overlay.pause.overlayOpen = false
        }
    }
}
