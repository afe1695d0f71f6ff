// A bright band that sweeps once across whatever it covers, after `delay` and over `duration`
// milliseconds. Used on the menu's logo and the victory trophy.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: shimmer

    property int delay: 0
    property int duration: 1000
    // A white copy of what is covered, the size of this item. With it the band lights only that
    // shape; without it the band is a tilted gradient over the whole item.
    property Component mask: null
    // How far the sweep has come, 0 to 1. The band's place follows the current size, so a size
    // that settles only after the sweep has started (a layout, a picture loading) still works.
    property real progress: 0
    readonly property bool done: progress >= 1

    clip: true

    Item {
        id: band
        objectName: "shimmerBand"
        width: shimmer.width * 0.35
        height: shimmer.height
        // From well left of the item to well right of it: the tilted band is out of sight at both
        // ends.
        x: -2 * width + shimmer.progress * (shimmer.width + 3 * width)
        visible: shimmer.progress > 0 && !shimmer.done

        Rectangle {
            visible: shimmer.mask === null
            width: parent.width
            height: parent.height * 2
            y: -parent.height / 2
            rotation: 20
            opacity: 0.55
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.8) }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
        // Without shaders a masked gradient is drawn as strips of the copy, brightest in the
        // middle.
        Repeater {
            model: shimmer.mask === null ? [] : [0.1, 0.2, 0.35, 0.5, 0.35, 0.2, 0.1]

            Item {
                id: strip
                required property real modelData
                required property int index
                x: index * width
                width: band.width / 7
                height: band.height
                clip: true
                opacity: modelData

                Loader {
                    x: -(band.x + strip.x)
                    width: shimmer.width
                    height: shimmer.height
                    sourceComponent: shimmer.mask
                }
            }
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
