// A gem in small, for the game log: the token's picture and, when more than one, the count.
import QtQuick
import Glimmora

Row {
    id: chip

    property string gem: "white"
    property int count: 1

    spacing: Sizes.px(1)

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: Sizes.px(18)
        height: Sizes.px(18)
        source: GemPalette.picture(chip.gem)
        sourceSize.width: Sizes.px(18)
        sourceSize.height: Sizes.px(18)
        smooth: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: chip.count > 1
        text: "×" + chip.count
        color: "white"
        font.pixelSize: Sizes.font(11)
        font.bold: true
    }
}
