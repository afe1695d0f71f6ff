// The final standings on the victory screen: a row per player from the winner down, the local
// player's row marked.
import QtQuick
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: table

    // Each {rank, playerId, name, points, cards, nobles, isLocal}.
    property var standings: []

    implicitWidth: rows.implicitWidth + 24
    implicitHeight: rows.implicitHeight + 16
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.45)
    border.color: Qt.rgba(1, 1, 1, 0.12)

    component Cell: Text {
        // The same in every row, so that the columns line up.
        readonly property var columnWidths: [68, 220, 84, 84, 84]
        property int column: 0
        Layout.preferredWidth: columnWidths[column]
        horizontalAlignment: column === 1 ? Text.AlignLeft : Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 16
    }

    ColumnLayout {
        id: rows
        anchors.centerIn: parent
        spacing: 4

        RowLayout {
            spacing: 0
            Repeater {
                model: [qsTr("RANK"), qsTr("PLAYER"), qsTr("POINTS"), qsTr("CARDS"), qsTr("NOBLES")]
                Cell {
                    required property string modelData
                    required property int index
                    column: index
                    text: modelData
                    color: GlimmoraColors.amber
                    font.pixelSize: 12
                    font.bold: true
                    font.letterSpacing: 1.5
                }
            }
        }
        Repeater {
            model: table.standings
            Rectangle {
                id: standingRow
                required property var modelData
                objectName: "standing_" + modelData.playerId
                implicitWidth: cells.implicitWidth
                implicitHeight: 30
                radius: 4
                color: modelData.isLocal === true ? Qt.rgba(1, 0.76, 0.03, 0.14) : "transparent"

                RowLayout {
                    id: cells
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Cell { column: 0; text: standingRow.modelData.rank; font.bold: true
                           color: standingRow.modelData.rank === 1 ? GlimmoraColors.amber : "white" }
                    Cell { column: 1; objectName: "standingName"; text: standingRow.modelData.name
                           font.bold: standingRow.modelData.isLocal === true
                           font.family: TextFaces.reading }
                    Cell { column: 2; text: standingRow.modelData.points; font.bold: true }
                    Cell { column: 3; text: standingRow.modelData.cards }
                    Cell { column: 4; text: standingRow.modelData.nobles }
                }
            }
        }
    }
}
