// A circular button with one mark: coloured with a glow while active, grey otherwise.
import QtQuick
import Glimmora

Item {
    id: button

    property string glyph
    property bool active: true
    property bool glow: true
    property color activeColour: "#43A047"

    signal clicked()

    width: Sizes.px(48)
    height: Sizes.px(48)

    SoftShadow {
        anchors.fill: parent
        radius: width / 2
        spread: Sizes.px(10)
        color: button.activeColour
        strength: 0.8
        visible: button.active && button.glow
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.active ? button.activeColour : "#424242"
        border.color: Qt.rgba(1, 1, 1, button.active ? 0.45 : 0.15)
        opacity: area.pressed ? 0.8 : 1
    }
    MaterialIcon {
        anchors.centerIn: parent
        glyph: button.glyph
        size: Sizes.px(26)
        color: button.active ? "white" : Qt.rgba(1, 1, 1, 0.4)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.active
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
