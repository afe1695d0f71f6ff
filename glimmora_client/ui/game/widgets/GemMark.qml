// A gem's shape, so that gems are told apart without their colours: a circle for white, a rhombus
// for blue, an emerald cut for green, a square for red, a hexagon for black, a triangle for gold.
// Drawn in `color` with a dark rim, so it shows on light and dark ground alike; hidden when the
// player has turned the marks off.
import QtQuick
import QtQuick.Shapes
import Glimmora

Shape {
    id: mark

    property string gem: "white"
    property real size: 8
    property color color: GemPalette.display(gem)

    implicitWidth: size
    implicitHeight: size
    visible: Providers.visualSettingsProvider.state.gemMarks
    antialiasing: true

    ShapePath {
        fillColor: mark.color
        strokeColor: Qt.rgba(0, 0, 0, 0.6)
        strokeWidth: Math.max(1, mark.size / 10)
        joinStyle: ShapePath.MiterJoin

        PathPolyline {
            path: GemPalette.markOutline(mark.gem).map(p => Qt.point(p.x * mark.width, p.y * mark.height))
        }
    }
}
