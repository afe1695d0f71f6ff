// One opponent in the left column: person or robot mark, name and points. The pointer resting on
// it opens the opponent's detail panel.
import QtQuick
import Glimmora

Rectangle {
    id: entry

    property GamePageState pageState
    property string uuid
    property string name
    property bool isBot: false
    property int score: 0

    readonly property bool detailOpen: pageState !== null && pageState.hoveredOpponentId === uuid

    implicitHeight: 92
    radius: 10
    color: Qt.rgba(0.06, 0.06, 0.09, 0.85)
    border.color: detailOpen ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.12)
    border.width: detailOpen ? 2 : 1

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            radius: 16
            color: entry.isBot ? "#546E7A" : GlimmoraColors.amber

            MaterialIcon {
                objectName: "opponentMark"
                anchors.centerIn: parent
                glyph: entry.isBot ? Glyphs.smartToy : Glyphs.person
                size: 20
                color: entry.isBot ? "white" : "#3E2723"
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: entry.name
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 12
            font.bold: true
        }
        Text {
            objectName: "opponentScore"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: entry.score + " pts"
            color: GlimmoraColors.amber
            font.pixelSize: 12
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: entry.pageState.hoverOpponent(entry.uuid)
        onExited: entry.pageState.leaveOpponent()
    }
}
