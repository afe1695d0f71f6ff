// The amber title above each block of the settings page.
import QtQuick
import QtQuick.Controls
import Glimmora

Label {
    property string title

    text: title
    color: GlimmoraColors.amber
    font.pixelSize: 14
    font.weight: Font.Bold
    font.letterSpacing: 2
    topPadding: 20
    bottomPadding: 8
}
