// A full-width button of the welcome page with a glyph before its text.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Button {
    id: button

    property string glyph

    Layout.fillWidth: true
    implicitHeight: 52
    font.pixelSize: 16
    Material.background: highlighted ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.1)
    Material.foreground: highlighted ? "black" : "white"

    contentItem: RowLayout {
        spacing: 10

        Item { Layout.fillWidth: true }
        MaterialIcon {
            glyph: button.glyph
            size: 20
            color: button.Material.foreground
        }
        Label {
            text: button.text
            font: button.font
            color: button.Material.foreground
        }
        Item { Layout.fillWidth: true }
    }
}
