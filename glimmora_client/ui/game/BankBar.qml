// The bank under the board: each token with its count and, while chosen, "拿取: {n}"; then the
// confirm and undo buttons. The piles the last move changed glow.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Glimmora

Item {
    id: bankBar

    property GamePageState pageState

    implicitHeight: 104

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Repeater {
            model: bankBar.pageState ? bankBar.pageState.bank : null
            delegate: Item {
                id: pile
                required property string gem
                required property int count
                readonly property int chosen: bankBar.pageState.selectedGems[gem] || 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    spacing: 3

                    GemToken {
                        objectName: "bankToken_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        gem: pile.gem
                        size: 50
                        isSelected: pile.chosen > 0
                        onTapped: bankBar.pageState.takeGem(pile.gem)

                        MoveGlow {
                            objectName: "bankGlow_" + pile.gem
                            lit: (bankBar.pageState.lastMove.bankGems || []).indexOf(pile.gem) >= 0
                            serial: bankBar.pageState.lastMove.serial || 0
                            cornerRadius: width / 2
                        }
                    }
                    Text {
                        objectName: "takeLabel_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: pile.chosen > 0
                        text: qsTr("拿取: %1").arg(pile.chosen)
                        color: GlimmoraColors.amber
                        font.pixelSize: 11
                        font.bold: true
                    }
                    Text {
                        objectName: "bankCount_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: pile.count
                        color: "white"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 12

            RoundIconButton {
                objectName: "confirmButton"
                glyph: Glyphs.check
                active: bankBar.pageState !== null && bankBar.pageState.canConfirm
                activeColour: "#43A047"
                onClicked: bankBar.pageState.onConfirm()
            }
            RoundIconButton {
                objectName: "undoButton"
                glyph: Glyphs.undo
                active: true
                glow: false
                activeColour: "#616161"
                onClicked: bankBar.pageState.onUndo()
            }
        }
    }
}
