// The nobles on the board, top to bottom under "NOBLES", shrunk together when they do not fit.
// A noble that has just left the board for a player is shown a moment longer at the foot of the
// column, lit, with the name of the player it went to.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: column

    // Rows of nobleId, points, requirements and picture.
    property var nobles: null
    property MoveLog log
    property GameFocus keyFocus

    Text {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: Sizes.px(8)
        text: qsTr("NOBLES")
        color: GlimmoraColors.amber
        font.pixelSize: Sizes.font(14)
        font.bold: true
        font.letterSpacing: Sizes.px(2)
    }
    Item {
        anchors.top: heading.bottom
        anchors.topMargin: Sizes.px(8)
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        Column {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Sizes.px(10)
            transformOrigin: Item.Top
            scale: Math.min(1, parent.height / Math.max(1, implicitHeight),
                            parent.width / Math.max(1, implicitWidth))

            Repeater {
                model: column.nobles
                delegate: NobleHoverWidget {
                    id: tile
                    required property string nobleId
                    required points
                    required requirements
                    required picture
                    objectName: "nobleTile"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("贵族：%1 分").arg(tile.points)

                    FocusMark {
                        objectName: "nobleFocus"
                        shown: column.keyFocus !== null && column.keyFocus.current === "noble:" + tile.nobleId
                    }
                }
            }
        }
    }

    Rectangle {
        id: departed
        objectName: "departedNoble"

        readonly property var noble: column.log ? column.log.lastMove.noble : undefined
        readonly property bool shown: noble !== undefined && noble.id !== undefined

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Sizes.px(8)
        width: parent.width - Sizes.px(12)
        height: departedRow.implicitHeight + Sizes.px(12)
        radius: Sizes.px(8)
        color: Qt.rgba(0.1, 0.06, 0.05, 0.95)
        opacity: departedGlow.opacity
        visible: opacity > 0

        Column {
            id: departedRow
            anchors.centerIn: parent
            width: parent.width - Sizes.px(12)
            spacing: Sizes.px(4)

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Sizes.px(56)
                height: Sizes.px(56)
                source: departed.shown ? departed.noble.picture : ""
                sourceSize.width: Sizes.px(56)
                sourceSize.height: Sizes.px(56)
                fillMode: Image.PreserveAspectCrop
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                //: A noble has just left the board for this player.
                text: departed.shown ? qsTr("Went to %1").arg(departed.noble.visitor) : ""
                color: "white"
                font.pixelSize: Sizes.font(11)
            }
        }
        MoveGlow {
            id: departedGlow
            lit: departed.shown
            serial: column.log ? column.log.lastMove.serial || 0 : 0
            colour: "#CE93D8"
        }
    }
}
