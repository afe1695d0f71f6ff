// One opponent in the left column: person or robot mark, name and points, then what decides the
// game at a glance: tokens held of ten, reserved cards and the bonuses. It glows when the last
// move was the opponent's. The pointer resting on it opens the opponent's detail panel.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Rectangle {
    id: entry

    property GamePointer pointer
    property MoveLog log
    property string uuid
    property string name
    property bool isBot: false
    property int score: 0
    property int tokens: 0
    property int reserved: 0
    // In colour order: white, blue, green, red, black.
    property var bonuses: [0, 0, 0, 0, 0]
    // Whether the entry has its full height, with room for the player's mark.
    property bool roomy: true

    readonly property bool detailOpen: pointer !== null && pointer.hoveredOpponentId === uuid

    implicitHeight: Sizes.px(128)
    radius: Sizes.px(10)
    color: Qt.rgba(0.06, 0.06, 0.09, 0.85)
    border.color: detailOpen ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.12)
    border.width: detailOpen ? 2 : 1

    Column {
        anchors.centerIn: parent
        width: parent.width - Sizes.px(12)
        spacing: Sizes.px(4)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: entry.roomy
            width: Sizes.px(32)
            height: Sizes.px(32)
            radius: Sizes.px(16)
            color: entry.isBot ? "#546E7A" : GlimmoraColors.amber

            MaterialIcon {
                objectName: "opponentMark"
                anchors.centerIn: parent
                glyph: entry.isBot ? Glyphs.smartToy : Glyphs.person
                size: Sizes.px(20)
                color: entry.isBot ? "white" : "#3E2723"
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: entry.name
            font.family: TextFaces.reading
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: Sizes.font(12)
            font.bold: true
        }
        Text {
            objectName: "opponentScore"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("%1 pts").arg(entry.score)
            color: GlimmoraColors.amber
            font.pixelSize: Sizes.font(12)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Sizes.px(4)
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: Glyphs.diamond
                size: Sizes.px(12)
                color: entry.tokens >= 10 ? "#EF5350" : Qt.rgba(1, 1, 1, 0.7)
            }
            Text {
                objectName: "opponentTokens"
                text: entry.tokens + "/10"
                color: entry.tokens >= 10 ? "#EF5350" : "white"
                font.pixelSize: Sizes.font(11)
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Sizes.px(9)
                height: Sizes.px(12)
                radius: Sizes.px(2)
                color: "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.7)
            }
            Text {
                objectName: "opponentReserved"
                text: entry.reserved
                color: "white"
                font.pixelSize: Sizes.font(11)
            }
        }
        Row {
            objectName: "opponentBonuses"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Sizes.px(2)
            Repeater {
                model: ["white", "blue", "green", "red", "black"]
                BonusBox {
                    required property string modelData
                    required property int index
                    gem: modelData
                    count: entry.bonuses[index] ?? 0
                    size: Math.min(Sizes.px(18), (entry.width - Sizes.px(20)) / 5)
                }
            }
        }
    }

    MoveGlow {
        objectName: "opponentGlow"
        lit: entry.log !== null && entry.log.lastMove.playerId === entry.uuid
        serial: entry.log !== null ? entry.log.lastMove.serial || 0 : 0
        cornerRadius: entry.radius
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: entry.pointer.hoverOpponent(entry.uuid)
        onExited: entry.pointer.leaveOpponent()
        onClicked: entry.pointer.toggleOpponent(entry.uuid)
    }
}
