// The three tiers side by side, tier 3 on the left, centred and scaled down together to fit.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: cardBoard

    property GameViewModels board
    property GameSelection selection
    property GamePointer pointer
    property MoveLog log
    property GameHint hint
    property GameFocus keyFocus

    Row {
        id: tiers
        anchors.centerIn: parent
        spacing: Sizes.px(16)
        scale: Math.min(1, cardBoard.width / Math.max(1, implicitWidth),
                        cardBoard.height / Math.max(1, implicitHeight))

        Repeater {
            model: 3
            delegate: TierBlock {
                required property int index
                objectName: "tierBlock" + tier
                // By id: a delegate being torn down has no parent any more.
                anchors.verticalCenter: tiers.verticalCenter
                tier: 3 - index
                slotCount: cardBoard.board ? cardBoard.board.tierSlotCounts[2 - index] : 0
                pileCount: cardBoard.board ? cardBoard.board.pileCounts[2 - index] : 0
                cards: cardBoard.board ? [cardBoard.board.tier3Cards, cardBoard.board.tier2Cards,
                                          cardBoard.board.tier1Cards][index] : null
                selection: cardBoard.selection
                pointer: cardBoard.pointer
                log: cardBoard.log
                hint: cardBoard.hint
                keyFocus: cardBoard.keyFocus
            }
        }
    }
}
