// The keyboard focus on a thing of the table: a white ring inside a dark one, seen on the dark
// table and on a light card alike.
import QtQuick
import Glimmora

Rectangle {
    id: mark

    // Whether the keyboard focus is on the thing under the mark.
    property bool shown: false
    property real cornerRadius: Sizes.px(8)

    anchors.fill: parent
    anchors.margins: -Sizes.px(9)
    radius: cornerRadius + Sizes.px(9)
    color: "transparent"
    border.color: "#101018"
    border.width: Sizes.px(2)
    visible: shown
    enabled: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: Sizes.px(2)
        radius: mark.radius - Sizes.px(2)
        color: "transparent"
        border.color: "white"
        border.width: Sizes.px(3)
    }
}
