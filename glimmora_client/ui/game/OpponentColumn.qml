// The opponents along the left edge, in seat order.
import QtQuick
import Glimmora

Item {
    id: column

    property GamePageState pageState

    Column {
        id: entries
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Repeater {
            model: column.pageState ? column.pageState.opponents : null
            delegate: CompactOpponentCard {
                required uuid
                required name
                required isBot
                required score
                objectName: "opponentEntry"
                // By id: a delegate being torn down has no parent any more.
                width: entries.width
                pageState: column.pageState
            }
        }
    }
}
