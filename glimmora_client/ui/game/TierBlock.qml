// One tier's face-up cards in a frame of the tier's colour: two in the first row, the third and
// fourth in the second, both rows centred. Cards after the fourth are not drawn. A card keeps its
// delegate while it stays on the board; the one under the pointer is drawn enlarged above its
// neighbours and the rest of the screen.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Rectangle {
    id: block

    property int tier: 1
    // Rows of cardId, points, bonusGem, cost, picture and affordable.
    property var cards: null
    property GameSelection selection
    property GamePointer pointer
    property MoveLog log

    readonly property int shown: Math.min(4, cardRepeater.count)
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

    Repeater {
        id: cardRepeater
        model: block.cards
        delegate: GlimmoraCardWidget {
            id: boardCard
            objectName: "boardCard"
            required property int index
            required property string cardId
            required points
            required bonusGem
            required cost
            required picture
            required property bool affordable

            readonly property int rowIndex: index < 2 ? 0 : 1
            readonly property int inRow: rowIndex === 0 ? Math.min(2, block.shown)
                                                        : block.shown - 2
            readonly property int column: index % 2

            visible: index < 4
            x: (block.width - inRow * (block.cardWidth + block.gap) + block.gap) / 2
               + column * (block.cardWidth + block.gap)
            y: 10 + rowIndex * (block.cardHeight + block.gap)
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
