// One of the title bar's three window buttons: white glyph, red (close) or faint white on hover.
import QtQuick
import Glimmora

Rectangle {
    id: button

    property string icon
    property bool isClose: false
    // The button's own state: whether the pointer is over it.
    property bool isHovered: false

    signal tapped()

    width: 48
    height: 32
    color: !isHovered ? "transparent"
                      : isClose ? GlimmoraColors.closeHover : Qt.rgba(1, 1, 1, 0.12)

    MaterialIcon {
        anchors.centerIn: parent
        glyph: button.icon
        size: 16
        color: "white"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        // Keeps the title bar's drag area from taking over a press that started on a button.
        preventStealing: true
        onEntered: button.isHovered = true
        onExited: button.isHovered = false
        onClicked: button.tapped()
    }
}
