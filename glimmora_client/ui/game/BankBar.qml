// The bank under the board: each token with its count and, while chosen, "拿取: {n}"; then the
// confirm and undo buttons. The piles the last move changed glow.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Glimmora

Item {
    id: bankBar

    property GameViewModels board
    property GameSelection selection
    property MoveLog log
    property GameHint hint
    property GameFocus keyFocus

    implicitHeight: Sizes.px(104)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Sizes.px(12)
        anchors.rightMargin: Sizes.px(12)

        Repeater {
            model: bankBar.board ? bankBar.board.bank : null
            delegate: Item {
                id: pile
                required property string gem
                required property int count
                readonly property int chosen: bankBar.selection.selectedGems[gem] || 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    spacing: Sizes.px(3)

                    GemToken {
                        objectName: "bankToken_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        gem: pile.gem
                        size: Sizes.px(50)
                        isSelected: pile.chosen > 0
                        onTapped: bankBar.selection.takeGem(pile.gem)
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("%1，剩余 %2").arg(GemPalette.label(pile.gem)).arg(pile.count)

                        MoveGlow {
                            objectName: "bankGlow_" + pile.gem
                            lit: (bankBar.log.lastMove.bankGems || []).indexOf(pile.gem) >= 0
                            serial: bankBar.log.lastMove.serial || 0
                            cornerRadius: width / 2
                        }
                        FocusMark {
                            objectName: "bankFocus_" + pile.gem
                            shown: bankBar.keyFocus !== null && bankBar.keyFocus.current === "gem:" + pile.gem
                            cornerRadius: width / 2
                        }
                        HintGlow {
                            objectName: "bankHint_" + pile.gem
                            lit: bankBar.hint !== null
                                 && (bankBar.hint.move.bankGems || []).indexOf(pile.gem) >= 0
                            cornerRadius: width / 2
                        }
                    }
                    Text {
                        objectName: "takeLabel_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: pile.chosen > 0
                        text: qsTr("拿取: %1").arg(pile.chosen)
                        color: GlimmoraColors.amber
                        font.pixelSize: Sizes.font(11)
                        font.bold: true
                    }
                    Text {
                        objectName: "bankCount_" + pile.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: pile.count
                        color: "white"
                        font.pixelSize: Sizes.font(14)
                        font.bold: true
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: Sizes.px(12)

            RoundIconButton {
                objectName: "confirmButton"
                glyph: Glyphs.check
                active: bankBar.selection !== null && bankBar.selection.canConfirm
                activeColour: "#43A047"
                onClicked: bankBar.selection.confirm()
            }
            RoundIconButton {
                objectName: "undoButton"
                glyph: Glyphs.undo
                active: true
                glow: false
                activeColour: "#616161"
                onClicked: bankBar.selection.undo()
            }
        }
    }
}
