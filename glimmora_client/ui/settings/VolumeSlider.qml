// A labelled volume slider from silent (left) to full (right); every movement reports its value.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

ColumnLayout {
    id: volume

    property string label
    property real value
    signal changed(real value)

    spacing: 0

    Label {
        text: volume.label
        color: "white"
        font.pixelSize: 16
    }
    RowLayout {
        spacing: 8

        MaterialIcon {
            glyph: Glyphs.volumeMute
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        Slider {
            objectName: "slider"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: volume.value
            Material.accent: GlimmoraColors.amber
            onMoved: volume.changed(value)
        }
        MaterialIcon {
            glyph: Glyphs.volumeUp
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
