// The game screen's one layout scale. Every length on the game screen is written as it is at the
// reference window of 1100 × 700 and drawn through px() (lengths) or font() (text sizes), so the
// board, the panels, the log and the header grow and shrink together with the window. Lengths are
// in device-independent pixels: a screen's pixel ratio is already in the window's size.
pragma Singleton
import QtQuick

QtObject {
    // The window's size; the game page keeps it current.
    property size window: Qt.size(referenceWidth, referenceHeight)

    readonly property int referenceWidth: 1100
    readonly property int referenceHeight: 700
    // The whole board stays in view: the scale of the tighter side, within what the window's
    // smallest (960 × 600) and largest (3840 × 2160) sizes ask for.
    readonly property real scale: Math.max(0.8, Math.min(3.2, window.width / referenceWidth,
                                                         window.height / referenceHeight))
    // The welcome page, the menu and the settings grow with the window as the table does, but are
    // never drawn smaller than at the reference window: their layouts for a small window stay.
    readonly property real pageScale: Math.max(1, scale)
    // No text on the game screen is drawn smaller than this, at any scale.
    readonly property int smallestText: 11

    function px(length) {
        return length * scale
    }
    function font(pixelSize) {
        return Math.max(smallestText, Math.round(pixelSize * scale))
    }
}
