// A bright band that sweeps once across whatever it covers, after `delay` and over `duration`
// milliseconds. Used on the menu's logo and the victory trophy.
import QtQuick

Item {
    id: shimmer

    property int delay: 0
    property int duration: 1000
    // True once the sweep has run.
    readonly property bool done: sweep.finished

    clip: true

    Rectangle {
        id: band
        width: shimmer.width * 0.35
        height: shimmer.height * 2
        y: -shimmer.height / 2
        x: -width * 2
        rotation: 20
        opacity: 0.55
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.8) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    SequentialAnimation {
        id: sweep

        property bool finished: false

        running: shimmer.width > 0
        PauseAnimation { duration: shimmer.delay }
        NumberAnimation {
            target: band
            property: "x"
            from: -band.width * 2
            to: shimmer.width + band.width
            duration: shimmer.duration
            easing.type: Easing.InOutQuad
        }
        ScriptAction { script: sweep.finished = true }
    }
}
