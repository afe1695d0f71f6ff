// The three tiers side by side, tier 3 on the left, centred and scaled down together to fit.
import QtQuick
import Glimmora

Item {
    id: board

    property GamePageState pageState
    property Item hoverLayer

    Row {
        id: tiers
        anchors.centerIn: parent
        spacing: 16
        scale: Math.min(1, board.width / Math.max(1, implicitWidth),
                        board.height / Math.max(1, implicitHeight))

        Repeater {
            model: board.pageState ? board.pageState.tiers : []
            delegate: TierBlock {
                required property var modelData
                objectName: "tierBlock" + modelData.tier
                // By id: a delegate being torn down has no parent any more.
                anchors.verticalCenter: tiers.verticalCenter
                tier: modelData.tier
                cards: modelData.cards
                hoverLayer: board.hoverLayer
                pageState: board.pageState
            }
        }
    }
}
