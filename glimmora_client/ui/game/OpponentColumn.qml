// The opponents along the left edge, in seat order.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: column

    property GameViewModels board
    property GamePointer pointer
    property MoveLog log

    Column {
        id: entries
        anchors.fill: parent
        anchors.margins: Sizes.px(8)
        spacing: Sizes.px(8)

        Repeater {
            id: entryRepeater
            model: column.board ? column.board.opponents : null
            delegate: CompactOpponentCard {
                required uuid
                required name
                required isBot
                required score
                required tokens
                required reserved
                required bonuses
                objectName: "opponentEntry"
                // By id: a delegate being torn down has no parent any more.
                width: entries.width
                // Three opponents in a short window share the height; the entries drop their marks.
                height: Math.min(implicitHeight, (entries.height - entries.spacing
                                                  * (entryRepeater.count - 1)) / entryRepeater.count)
                pointer: column.pointer
                log: column.log
            }
        }
    }
}
