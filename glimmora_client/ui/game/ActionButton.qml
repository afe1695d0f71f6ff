// A button of the card dialog: the colour with a glow in it when enabled, grey with a dimmed
// label when not; a disabled button does nothing.
import QtQuick
import QtQuick.Controls
import Glimmora

Button {
    id: button

    property color colour: "#43A047"

    implicitWidth: Sizes.px(120)
    implicitHeight: Sizes.px(44)

    contentItem: Text {
        text: button.text
        color: button.enabled ? "white" : Qt.rgba(1, 1, 1, 0.4)
        font.pixelSize: Sizes.font(16)
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: Sizes.px(10)
            spread: Sizes.px(8)
            color: button.colour
            strength: 0.9
            opacity: button.enabled ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        Rectangle {
            anchors.fill: parent
            radius: Sizes.px(10)
            color: button.enabled ? button.colour : "#5A5A5A"
            opacity: button.down ? 0.8 : 1
            Behavior on color { ColorAnimation { duration: 300 } }
        }
    }
}
