// Lights what the last move changed: a glow around its parent that swells and fades over about
// 1.2 s each time a new move lights it. With effects off it does not move: a steady mark stays
// until the next move.
import QtQuick
import Glimmora

Rectangle {
    id: glow

    // Whether the last move changed the thing under the glow.
    property bool lit: false
    // The last move's serial: a new move lights the glow again, even on the same thing.
    property int serial: 0
    property real cornerRadius: Sizes.px(8)
    property color colour: "#FFD54F"

    readonly property bool effects: Providers.visualSettingsProvider.state.enableEffects

    function light() {
        pulse.stop()
        if (!lit) {
            opacity = 0
        } else if (effects) {
            pulse.restart()
        } else {
            opacity = 0.85
        }
    }

    anchors.fill: parent
    anchors.margins: -Sizes.px(4)
    radius: cornerRadius + Sizes.px(4)
    color: Qt.rgba(colour.r, colour.g, colour.b, 0.18)
    border.color: colour
    border.width: 3
    opacity: 0
    visible: opacity > 0
    // The pointer goes to what is lit, not to its glow.
    enabled: false

    onSerialChanged: light()
    onLitChanged: light()
    onEffectsChanged: light()
    Component.onCompleted: light()

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 520 }
        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InCubic }
    }
}
