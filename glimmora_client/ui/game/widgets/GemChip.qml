// A gem in small, for the game log: the token's picture and, when more than one, the count.
import QtQuick
import Glimmora

Row {
    id: chip

    property string gem: "white"
    property int count: 1

    spacing: 1

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: GemPalette.picture(chip.gem)
        sourceSize.width: 18
        sourceSize.height: 18
        smooth: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: chip.count > 1
        text: "×" + chip.count
        color: "white"
        font.pixelSize: 11
        font.bold: true
    }
}
