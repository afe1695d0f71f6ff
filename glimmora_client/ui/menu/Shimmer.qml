// A bright band that sweeps once across whatever it covers, after `delay` and over `duration`
// milliseconds. Used on the menu's logo and the victory trophy.
import QtQuick

Item {
    id: shimmer

    property int delay: 0
    property int duration: 1000
    // How far the sweep has come, 0 to 1. The band's place follows the current size, so a size
    // that settles only after the sweep has started (a layout, a picture loading) still works.
    property real progress: 0
    readonly property bool done: progress >= 1

    clip: true

    Rectangle {
        id: band
        objectName: "shimmerBand"
        width: shimmer.width * 0.35
        height: shimmer.height * 2
        y: -shimmer.height / 2
        // From well left of the item to well right of it: the tilted band is out of sight at both
        // ends.
        x: -2 * width + shimmer.progress * (shimmer.width + 3 * width)
        visible: shimmer.progress > 0 && !shimmer.done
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
        running: true

        PauseAnimation { duration: shimmer.delay }
        NumberAnimation {
            target: shimmer
            property: "progress"
            from: 0
            to: 1
            duration: shimmer.duration
            easing.type: Easing.InOutQuad
        }
    }
}
