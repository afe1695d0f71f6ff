// One tier in a frame of the tier's colour: its pile on top (the back of its cards and how many are
// left; a tap offers to reserve its top card unseen), then its face-up cards, each in its slot:
// the first two slots in the first row, the third and fourth in the second, both rows centred. Slots after the fourth
// are not drawn; a slot whose card left with nothing to replace it stays empty. A card keeps its
// delegate and its slot while it stays on the board; the one under the pointer is drawn enlarged
// above its neighbours and the rest of the screen.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Rectangle {
    id: block

    property int tier: 1
    // Rows of cardId, slot, points, bonusGem, cost, picture and affordable.
    property var cards: null
    // The tier's slots, the empty ones included.
    property int slotCount: 0
    // The cards left in the tier's pile.
    property int pileCount: 0
    property GameSelection selection
    property GamePointer pointer
    property MoveLog log
    property GameHint hint
    property GameFocus keyFocus

    readonly property int shown: Math.min(4, slotCount)
    readonly property real cardWidth: Sizes.px(80)
    readonly property real cardHeight: Sizes.px(110)
    readonly property real gap: Sizes.px(10)
    readonly property real pileHeight: Sizes.px(44)
    // Where the slots start, under the pile.
    readonly property real slotsTop: Sizes.px(10) + pileHeight + gap

    // Raised over the other tiers while one of its cards is enlarged.
    function holdsCard(cardId) {
        for (let i = 0; i < cardRepeater.count; ++i) {
            const item = cardRepeater.itemAt(i)
            if (item && item.cardId === cardId) {
                return true
            }
        }
        return false
    }

    z: pointer && pointer.hoveredCardId !== "" && holdsCard(pointer.hoveredCardId) ? 1 : 0
    visible: shown > 0 || pileCount > 0
    implicitWidth: visible ? 2 * (cardWidth + gap) - gap + Sizes.px(20) : 0
    implicitHeight: visible ? slotsTop + (shown > 2 ? 2 : 1) * (cardHeight + gap) - gap + Sizes.px(10) : 0
    radius: Sizes.px(12)
    color: Qt.rgba(0, 0, 0, 0.35)
    border.color: GemPalette.tierColour(tier)
    border.width: 2

    // The x of a slot in its row, rows centred.
    function slotX(slot) {
        const inRow = slot < 2 ? Math.min(2, shown) : shown - 2
        return (width - inRow * (cardWidth + gap) + gap) / 2 + (slot % 2) * (cardWidth + gap)
    }
    function slotY(slot) {
        return slotsTop + (slot < 2 ? 0 : 1) * (cardHeight + gap)
    }

    // The pile: its top card's back on a stack while cards are left, an empty outline at 0.
    MouseArea {
        id: pile
        objectName: "pile" + block.tier
        x: Sizes.px(10)
        y: Sizes.px(10)
        width: block.width - Sizes.px(20)
        height: block.pileHeight
        hoverEnabled: true
        enabled: block.pileCount > 0
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: block.selection.tapPile(block.tier)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("第 %1 级牌堆，剩余 %2 张").arg(block.tier).arg(block.pileCount)

        readonly property int backWidth: Math.round(height * 0.72)

        FocusMark {
            objectName: "pileFocus"
            anchors.margins: -Sizes.px(4)
            shown: block.keyFocus !== null && block.keyFocus.current === "pile:" + block.tier
        }
        HintGlow {
            objectName: "pileHint"
            lit: block.hint !== null && block.hint.move.pileTier === block.tier
        }

        Rectangle {
            anchors.fill: parent
            radius: Sizes.px(8)
            color: pile.containsMouse ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(1, 1, 1, 0.04)
        }
        // Two edges under the top card tell a stack.
        Repeater {
            model: block.pileCount > 1 ? 2 : 0
            delegate: Rectangle {
                required property int index
                x: Sizes.px(8 + (2 - index) * 3)
                y: Sizes.px(2 - (2 - index))
                width: pile.backWidth
                height: pile.height - Sizes.px(4)
                radius: Sizes.px(4)
                color: "#101018"
                border.color: Qt.rgba(1, 1, 1, 0.25)
            }
        }
        CardBack {
            objectName: "pileBack"
            x: Sizes.px(8)
            y: Sizes.px(2)
            width: pile.backWidth
            height: pile.height - Sizes.px(4)
            tier: block.tier
            visible: block.pileCount > 0
        }
        Rectangle {
            objectName: "emptyPile"
            x: Sizes.px(8)
            y: Sizes.px(2)
            width: pile.backWidth
            height: pile.height - Sizes.px(4)
            radius: Sizes.px(4)
            visible: block.pileCount === 0
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 8 + pile.backWidth + Sizes.px(14)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "pileCount"
                text: block.pileCount
                color: block.pileCount > 0 ? "white" : Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: Sizes.font(16)
                font.bold: true
            }
            Text {
                width: parent.width
                //: Under the number of cards left in a tier's pile.
                text: block.pileCount > 0 ? qsTr("in the pile") : qsTr("pile empty")
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: Sizes.font(11)
            }
        }
    }

    // The empty look of a slot, seen where no card lies.
    Repeater {
        model: block.shown
        delegate: Rectangle {
            required property int index
            x: block.slotX(index)
            y: block.slotY(index)
            width: block.cardWidth
            height: block.cardHeight
            radius: Sizes.px(8)
            color: Qt.rgba(1, 1, 1, 0.03)
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
    }

    Repeater {
        id: cardRepeater
        model: block.cards
        delegate: GlimmoraCardWidget {
            id: boardCard
            objectName: "boardCard"
            required property string cardId
            required property int slot
            required points
            required bonusGem
            required cost
            required picture
            required property bool affordable

            visible: slot < 4
            x: block.slotX(slot)
            y: block.slotY(slot)
            z: forceHover ? 1 : 0
            isAffordable: affordable
            tappable: true
            forceHover: block.pointer !== null && block.pointer.hoveredCardId === cardId
            onTapped: block.selection.tapCard(cardId)
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("卡牌：%1 分，%2 加成").arg(points).arg(GemPalette.label(bonusGem))
            onPointerEntered: block.pointer.hoverCard(cardId)
            onPointerExited: block.pointer.clearHover(cardId)

            // The card that filled the slot the last move freed.
            MoveGlow {
                lit: block.log !== null
                     && (block.log.lastMove.cardIds || []).indexOf(boardCard.cardId) >= 0
                serial: block.log !== null ? block.log.lastMove.serial || 0 : 0
            }
            FocusMark {
                objectName: "boardCardFocus"
                shown: block.keyFocus !== null && block.keyFocus.current === "card:" + boardCard.cardId
            }
            HintGlow {
                objectName: "boardCardHint"
                lit: block.hint !== null
                     && (block.hint.move.cardIds || []).indexOf(boardCard.cardId) >= 0
            }
        }
    }
}
