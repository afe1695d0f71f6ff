// The back of a development card of one tier: what a pile shows on top and what a card reserved
// unseen from a pile looks like to everyone but its holder. The tier's colour frames a lattice and
// the tier's numeral.
import QtQuick
import Glimmora

Rectangle {
    id: back

    property int tier: 1

    readonly property color tierColour: GemPalette.tierColour(tier)

    radius: Math.min(width, height) * 0.09
    color: "#16161F"
    border.color: tierColour
    border.width: Math.max(1.5, width * 0.025)

    // An inner frame and a diamond, drawn in the tier's colour over the dark back.
    Rectangle {
        anchors.fill: parent
        anchors.margins: back.width * 0.09
        radius: back.radius * 0.6
        color: Qt.rgba(back.tierColour.r, back.tierColour.g, back.tierColour.b, 0.12)
        border.color: Qt.rgba(back.tierColour.r, back.tierColour.g, back.tierColour.b, 0.45)
        border.width: 1
    }
    Rectangle {
        anchors.centerIn: parent
        width: back.width * 0.5
        height: width
        rotation: 45
        color: "transparent"
        border.color: Qt.rgba(back.tierColour.r, back.tierColour.g, back.tierColour.b, 0.6)
        border.width: Math.max(1, back.width * 0.02)
    }
    Text {
        objectName: "cardBackTier"
        anchors.centerIn: parent
        // The tier's numeral reads the same in every language.
        text: back.tier === 3 ? QT_TRANSLATE_NOOP("Invariant", "III")
            : back.tier === 2 ? QT_TRANSLATE_NOOP("Invariant", "II")
            : QT_TRANSLATE_NOOP("Invariant", "I")
        color: back.tierColour
        font.pixelSize: Math.max(11, back.width * 0.26)
        font.bold: true
    }
}
