// Marks what a hinted move uses (a bank pile, a card, a pile) with a steady cyan ring until the
// hint goes out, in a colour of its own so it is never taken for the last move's glow.
import QtQuick
import Glimmora

Rectangle {
    id: glow

    // Whether the hinted move uses the thing under the ring.
    property bool lit: false
    property real cornerRadius: Sizes.px(8)

    anchors.fill: parent
    anchors.margins: -Sizes.px(6)
    radius: cornerRadius + Sizes.px(6)
    color: Qt.rgba(0.3, 0.82, 0.88, 0.16)
    border.color: "#4DD0E1"
    border.width: Math.max(3, Sizes.px(4))
    visible: lit
    // The pointer goes to what is lit, not to its ring.
    enabled: false
}
