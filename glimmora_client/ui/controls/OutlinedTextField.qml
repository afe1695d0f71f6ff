// A text field with a rounded outline whose label sits inside while the field is empty and moves
// into a gap of the top edge once it has focus or text.
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes

TextField {
    id: field

    property string label
    property color accent: GlimmoraColors.amber
    readonly property bool labelRaised: activeFocus || text.length > 0
    readonly property color outlineColor: activeFocus ? accent : Qt.rgba(1, 1, 1, 0.45)
    // The gap the raised label leaves in the outline's top edge.
    readonly property real gapStart: 10
    readonly property real gapEnd: labelRaised ? labelText.x + labelText.width + 4 : gapStart

    color: "white"
    selectionColor: accent
    selectedTextColor: "black"
    font.pixelSize: 16
    leftPadding: 14
    rightPadding: 14
    topPadding: 16
    bottomPadding: 16
    implicitHeight: 56

    background: Item {
        implicitHeight: 56

        Shape {
            anchors.fill: parent
            // Without this the outline is drawn without anti-aliasing.
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: field.outlineColor
                strokeWidth: field.activeFocus ? 2 : 1
                fillColor: "transparent"
                startX: field.gapStart
                startY: 0.5

                PathLine { x: 4.5; y: 0.5 }
                PathArc { x: 0.5; y: 4.5; radiusX: 4; radiusY: 4; direction: PathArc.Counterclockwise }
                PathLine { x: 0.5; y: field.height - 4.5 }
                PathArc { x: 4.5; y: field.height - 0.5; radiusX: 4; radiusY: 4; direction: PathArc.Counterclockwise }
                PathLine { x: field.width - 4.5; y: field.height - 0.5 }
                PathArc { x: field.width - 0.5; y: field.height - 4.5; radiusX: 4; radiusY: 4; direction: PathArc.Counterclockwise }
                PathLine { x: field.width - 0.5; y: 4.5 }
                PathArc { x: field.width - 4.5; y: 0.5; radiusX: 4; radiusY: 4; direction: PathArc.Counterclockwise }
                PathLine { x: Math.min(field.width - 4.5, field.gapEnd); y: 0.5 }
            }
        }
    }

    Text {
        id: labelText
        text: field.label
        x: field.labelRaised ? 12 : field.leftPadding
        y: field.labelRaised ? -height / 2 : (field.height - height) / 2
        font.family: field.font.family
        font.pixelSize: field.labelRaised ? 12 : 16
        color: field.activeFocus ? field.accent : Qt.rgba(1, 1, 1, 0.7)
        visible: field.label.length > 0

        Behavior on y { NumberAnimation { duration: 120 } }
        Behavior on font.pixelSize { NumberAnimation { duration: 120 } }
    }
}
