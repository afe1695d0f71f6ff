// The three tiers side by side, tier 3 on the left, centred and scaled down together to fit.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: board

    property GamePageState pageState

    Row {
        id: tiers
        anchors.centerIn: parent
        spacing: 16
        scale: Math.min(1, board.width / Math.max(1, implicitWidth),
                        board.height / Math.max(1, implicitHeight))

        Repeater {
            model: 3
            delegate: TierBlock {
                required property int index
                objectName: "tierBlock" + tier
                // By id: a delegate being torn down has no parent any more.
                anchors.verticalCenter: tiers.verticalCenter
                tier: 3 - index
                cards: board.pageState ? [board.pageState.tier3Cards, board.pageState.tier2Cards,
                                          board.pageState.tier1Cards][index] : null
                pageState: board.pageState
            }
        }
    }
}
