// The game log along the right edge: every turn of the game so far, newest first, the local
// player's included. It scrolls, and folds to a narrow strip (its button or the L key) that still
// says how many turns it holds. Rows are added at the head and never rebuilt, so the list does not
// jump under a pointer reading it.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Glimmora

Rectangle {
    id: panel
    objectName: "gameLog"

    property MoveLog log
    property bool expanded: true

    function toggle() {
        expanded = !expanded
    }

    implicitWidth: expanded ? Sizes.px(236) : Sizes.px(36)
    color: Qt.rgba(0.03, 0.03, 0.06, 0.78)

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Sizes.px(36)

        Text {
            anchors.left: parent.left
            anchors.leftMargin: Sizes.px(12)
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.expanded
            text: qsTr("GAME LOG")
            color: GlimmoraColors.amber
            font.pixelSize: Sizes.font(13)
            font.bold: true
            font.letterSpacing: Sizes.px(2)
        }
        ToolButton {
            objectName: "logToggle"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Sizes.px(36)
            height: Sizes.px(36)
            // The page keeps the keys (Enter, Escape, L) after a click on the button.
            focusPolicy: Qt.NoFocus
            contentItem: MaterialIcon {
                glyph: panel.expanded ? Glyphs.chevronRight : Glyphs.history
                size: Sizes.px(20)
                color: "white"
            }
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: panel.expanded ? qsTr("Hide the game log (L)") : qsTr("Show the game log (L)")
            onClicked: panel.toggle()
        }
    }

    // Folded: the number of turns told, under the button.
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        visible: !panel.expanded
        text: logView.count
        color: Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: Sizes.font(11)
    }

    // Where the view stands in the whole log: a plain bar that moves only with the list (a
    // ScrollBar fades in and out on its own and made every frame of a move repaint the panel).
    Rectangle {
        anchors.right: logView.right
        anchors.rightMargin: -Sizes.px(6)
        y: logView.y + logView.visibleArea.yPosition * logView.height
        width: Sizes.px(3)
        height: logView.visibleArea.heightRatio * logView.height
        radius: Sizes.px(1.5)
        color: Qt.rgba(1, 1, 1, 0.3)
        visible: logView.visible && logView.visibleArea.heightRatio < 1
    }

    ListView {
        id: logView
        objectName: "logView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Sizes.px(8)
        anchors.topMargin: 0
        visible: panel.expanded
        clip: true
        spacing: Sizes.px(6)
        model: panel.log ? panel.log.entries : null
        boundsBehavior: Flickable.StopAtBounds

        delegate: LogEntry {
            objectName: "logEntry"
            width: logView.width - Sizes.px(6)
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - Sizes.px(16)
            visible: logView.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Every move of the game will be told here.")
            color: Qt.rgba(1, 1, 1, 0.45)
            font.pixelSize: Sizes.font(12)
        }
    }
}
