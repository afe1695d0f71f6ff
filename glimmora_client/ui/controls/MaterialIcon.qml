// One glyph of the bundled Material Icons font.
import QtQuick

Text {
    property string glyph
    property real size: 24

    text: glyph
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
