// The box of a choice in the bot setup dialog: the style's own has the dialog's colour and would
// not show.
import QtQuick
import Glimmora

Rectangle {
    property bool hovered: false
    property bool focused: false

    implicitWidth: 120
    implicitHeight: 44
    radius: 6
    color: hovered ? "#333333" : "#2C2C2C"
    border.color: focused ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.2)
}
