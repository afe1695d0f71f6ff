// The opponents along the left edge, in seat order.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: column

    property GameViewModels board
    property GamePointer pointer
    property MoveLog log

    // The height each entry may take; entries shorter than their own drop their marks.
    readonly property real entryHeight: (entries.height - entries.spacing * (entryRepeater.count - 1))
                                        / Math.max(1, entryRepeater.count)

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
                height: Math.min(implicitHeight, column.entryHeight)
                roomy: column.entryHeight >= implicitHeight
                pointer: column.pointer
                log: column.log
            }
        }
    }
}
