// A player's bonus for one gem: the count in a box tinted and bordered in the gem's colour.
import QtQuick
import Glimmora

Rectangle {
    id: box

    property string gem: "white"
    property int count: 0
    property real size: Sizes.px(30)

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: Sizes.px(6)
    color: Qt.rgba(0, 0, 0, 0.4)
    border.color: GemPalette.display(gem)
    border.width: 2

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: GemPalette.display(box.gem)
        opacity: 0.28
    }
    // A compact box has no room beside its count.
    GemMark {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 3
        visible: box.size >= 24 && Providers.visualSettingsProvider.state.gemMarks
        gem: box.gem
        size: box.size * 0.27
    }
    Text {
        anchors.centerIn: parent
        text: box.count
        color: "white"
        font.pixelSize: box.size * 0.5
        font.bold: true
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.6)
    }
}
