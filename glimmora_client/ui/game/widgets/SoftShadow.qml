// A blurred-looking shadow made of stacked translucent rounded rectangles, so it draws the same
// with every scene-graph backend.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: shadow

    property real radius: Sizes.px(8)
    property real spread: 8
    property color color: "black"
    property real strength: 0.5
    property int layers: 5

    Repeater {
        model: shadow.layers
        Rectangle {
            required property int index
            readonly property real grow: shadow.spread * (index + 1) / shadow.layers
            x: -grow
            y: -grow + shadow.spread / 3
            width: shadow.width + 2 * grow
            height: shadow.height + 2 * grow
            radius: shadow.radius + grow
            color: shadow.color
            opacity: shadow.strength / shadow.layers
        }
    }
}
