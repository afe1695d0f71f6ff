// One tier's face-up cards in a frame of the tier's colour: two in the first row, the third and
// fourth in the second, both rows centred. Cards after the fourth are not drawn.
import QtQuick
import Glimmora

Rectangle {
    id: block

    property int tier: 1
    property var cards: []
    // Where the enlarged card's rectangle is measured.
    property Item hoverLayer
    property GamePageState pageState

    readonly property var firstRow: cards.slice(0, 2)
    readonly property var secondRow: cards.slice(2, 4)

    visible: cards.length > 0
    implicitWidth: visible ? column.implicitWidth + 20 : 0
    implicitHeight: visible ? column.implicitHeight + 20 : 0
    radius: 12
    color: Qt.rgba(0, 0, 0, 0.35)
    border.color: GemPalette.tierColour(tier)
    border.width: 2

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 10

        Repeater {
            model: [block.firstRow, block.secondRow]
            delegate: Row {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                visible: modelData.length > 0

                Repeater {
                    model: modelData
                    delegate: GlimmoraCardWidget {
                        id: boardCard
                        objectName: "boardCard"
                        required property var modelData
                        card: modelData
                        isAffordable: modelData.affordable
                        tappable: true
                        forceHover: false
                        onTapped: block.pageState.tapCard(modelData.id)
                        onPointerEntered: block.pageState.hoverCard(
                            modelData.id, boardCard.mapToItem(block.hoverLayer, 0, 0,
                                                              boardCard.width, boardCard.height))
                    }
                }
            }
        }
    }
}
