// A selectable chip of the bot setup dialog: amber while selected.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Glimmora

AbstractButton {
    id: chip

    property bool selected: false

    implicitWidth: 56
    implicitHeight: 36
    font.pixelSize: 16

    contentItem: Label {
        text: chip.text
        font: chip.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.selected ? "black" : chip.Material.foreground
    }
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? GlimmoraColors.amber
                             : (chip.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.25) : "transparent")
        border.color: chip.selected ? GlimmoraColors.amber : Qt.rgba(0.5, 0.5, 0.5, 0.6)
    }
}
