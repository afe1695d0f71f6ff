// The card's action dialog: the card, "购买" and "预留"; for a pile, the back of its unseen top
// card and "reserve from the pile" alone. Escape or a click outside dismisses it and chooses
// nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

ContentDialog {
    id: dialog
    objectName: "cardDialog"

    property GameSelection selection
    property var card: ({})
    property bool canBuy: false
    property bool canReserve: false
    readonly property bool fromPile: card.hidden === true

    function showCard(card, canBuy, canReserve) {
        dialog.card = card
        dialog.canBuy = canBuy
        dialog.canReserve = canReserve
        open()
    }

    anchors.centerIn: Overlay.overlay
    padding: Sizes.px(24)

    background: Rectangle {
        radius: Sizes.px(16)
        color: Qt.rgba(0.07, 0.07, 0.1, 0.97)
        border.color: Qt.rgba(1, 0.76, 0.03, 0.6)
        border.width: 1.5
    }

    ColumnLayout {
        spacing: Sizes.px(20)

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Sizes.px(80) * 1.6
            implicitHeight: Sizes.px(110) * 1.6

            GlimmoraCardWidget {
                objectName: "dialogCard"
                anchors.centerIn: parent
                points: dialog.card.points || 0
                bonusGem: dialog.card.bonusGem || ""
                cost: dialog.card.cost || []
                picture: dialog.card.picture || ""
                hidden: dialog.fromPile
                tier: dialog.card.tier || 1
                scale: 1.6
            }
        }
        Text {
            objectName: "pileNote"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Sizes.px(260)
            visible: dialog.fromPile
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            //: In the dialog of a tier's pile: the card reserved from it is seen by its holder alone.
            text: qsTr("The top card of the tier %1 pile, seen only by you once reserved").arg(dialog.card.tier || 1)
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: Sizes.font(13)
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Sizes.px(16)
            ActionButton {
                objectName: "buyButton"
                text: qsTr("购买")
                colour: "#43A047"
                visible: !dialog.fromPile
                enabled: dialog.canBuy
                onClicked: {
                    dialog.close()
                    dialog.selection.chooseDialogCard(false)
                }
            }
            ActionButton {
                objectName: "reserveButton"
                text: dialog.fromPile ? qsTr("Reserve from the pile") : qsTr("预留")
                colour: "#FFA000"
                enabled: dialog.canReserve
                onClicked: {
                    dialog.close()
                    dialog.selection.chooseDialogCard(true)
                }
            }
        }
    }
}
