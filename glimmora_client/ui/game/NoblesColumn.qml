// The nobles on the board, top to bottom under "NOBLES", shrunk together when they do not fit.
import QtQuick
import Glimmora

Item {
    id: column

    // Rows of nobleId, points, requirements and picture.
    property var nobles: null

    Text {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        text: "NOBLES"
        color: GlimmoraColors.amber
        font.pixelSize: 14
        font.bold: true
        font.letterSpacing: 2
    }
    Item {
        anchors.top: heading.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        Column {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            transformOrigin: Item.Top
            scale: Math.min(1, parent.height / Math.max(1, implicitHeight),
                            parent.width / Math.max(1, implicitWidth))

            Repeater {
                model: column.nobles
                delegate: NobleHoverWidget {
                    required property string nobleId
                    required points
                    required requirements
                    required picture
                    objectName: "nobleTile"
                }
            }
        }
    }
}
