// One theme choice: a round swatch, ringed, glowing and checked in amber when selected.
import QtQuick
import QtQuick.Controls
import Glimmora

Item {
    id: option

    property string label
    property color color
    property bool isSelected: false
    signal tapped()

    implicitWidth: 96
    implicitHeight: swatch.height + caption.implicitHeight + 28

    Rectangle {
        id: glow
        anchors.centerIn: swatch
        width: swatch.width + 16
        height: width
        radius: width / 2
        color: GlimmoraColors.amber
        opacity: option.isSelected ? 0.25 : 0
    }
    Rectangle {
        id: swatch
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 56
        height: 56
        radius: 28
        color: option.color
        border.width: option.isSelected ? 3 : 1
        border.color: option.isSelected ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.3)

        MaterialIcon {
            anchors.centerIn: parent
            visible: option.isSelected
            glyph: Glyphs.check
            color: GlimmoraColors.amber
            size: 28
        }
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: swatch.bottom
        anchors.topMargin: 12
        text: option.label
        color: option.isSelected ? GlimmoraColors.amber : Qt.rgba(1, 1, 1, 0.8)
        font.pixelSize: 14
        font.weight: option.isSelected ? Font.Bold : Font.Normal
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: option.tapped()
    }
}
