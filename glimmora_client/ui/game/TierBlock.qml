// One tier's face-up cards in a frame of the tier's colour, each in its slot: the first two slots
// in the first row, the third and fourth in the second, both rows centred. Slots after the fourth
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
    property GameSelection selection
    property GamePointer pointer
    property MoveLog log

    readonly property int shown: Math.min(4, slotCount)
    readonly property int cardWidth: 80
    readonly property int cardHeight: 110
    readonly property int gap: 10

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
    visible: shown > 0
    implicitWidth: visible ? Math.min(2, shown) * (cardWidth + gap) - gap + 20 : 0
    implicitHeight: visible ? (shown > 2 ? 2 : 1) * (cardHeight + gap) - gap + 20 : 0
    radius: 12
    color: Qt.rgba(0, 0, 0, 0.35)
    border.color: GemPalette.tierColour(tier)
    border.width: 2

    // The x of a slot in its row, rows centred.
    function slotX(slot) {
        const inRow = slot < 2 ? Math.min(2, shown) : shown - 2
        return (width - inRow * (cardWidth + gap) + gap) / 2 + (slot % 2) * (cardWidth + gap)
    }
    function slotY(slot) {
        return 10 + (slot < 2 ? 0 : 1) * (cardHeight + gap)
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
            radius: 8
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
            onPointerEntered: block.pointer.hoverCard(cardId)
            onPointerExited: block.pointer.clearHover(cardId)

            // The card that filled the slot the last move freed.
            MoveGlow {
                lit: block.log !== null
                     && (block.log.lastMove.cardIds || []).indexOf(boardCard.cardId) >= 0
                serial: block.log !== null ? block.log.lastMove.serial || 0 : 0
            }
        }
    }
}
