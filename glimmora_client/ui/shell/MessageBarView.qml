// Draws the MessageBar at the bottom of the screen area.
import QtQuick
import Glimmora

Rectangle {
    id: view

    readonly property color kindColor: {
        switch (MessageBar.kind) {
        case MessageBar.Success: return GlimmoraColors.success
        case MessageBar.Failure: return GlimmoraColors.failure
        case MessageBar.Hint: return GlimmoraColors.hint
        default: return GlimmoraColors.info
        }
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: Math.max(48, message.implicitHeight + 28)
    color: kindColor
    opacity: MessageBar.shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Text {
        id: message
        objectName: "messageText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: MessageBar.text
        color: "white"
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
}
