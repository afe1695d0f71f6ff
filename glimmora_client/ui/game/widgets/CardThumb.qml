// A development card in small, for the game log: its picture in a frame of its tier's colour,
// its points and its bonus colour. A card reserved unseen by another player (the hidden card, no
// picture) shows its tier's back instead.
import QtQuick
import Glimmora

Rectangle {
    id: thumb

    // The card's map: {id, tier, points, bonusGem, cost, picture}.
    property var card: ({})
    // A card drawn blind from this tier's pile; 0 for a face-up card.
    property int blindTier: 0

    readonly property int tier: card.tier || blindTier || 1

    width: Sizes.px(28)
    height: Sizes.px(38)
    radius: Sizes.px(4)
    color: "#1A1A24"
    border.color: GemPalette.tierColour(tier)
    border.width: 2

    Image {
        anchors.fill: parent
        anchors.margins: Sizes.px(2)
        source: thumb.card.picture || ""
        sourceSize: Qt.size(width, height) // qmllint disable type
        fillMode: Image.PreserveAspectCrop
        opacity: 0.8
    }
    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: Sizes.px(4)
        anchors.topMargin: Sizes.px(2)
        visible: (thumb.card.points || 0) > 0
        text: thumb.card.points || 0
        color: "white"
        font.pixelSize: Sizes.font(12)
        font.bold: true
        style: Text.Outline
        styleColor: "black"
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Sizes.px(4)
        visible: (thumb.card.bonusGem || "") !== "" && !thumb.card.hidden
        width: Sizes.px(9)
        height: Sizes.px(9)
        rotation: 45
        color: GemPalette.display(thumb.card.bonusGem || "")
        border.color: Qt.rgba(0, 0, 0, 0.6)
    }
    // Without a face: the tier's numeral on the back, as the pile shows it.
    Text {
        anchors.centerIn: parent
        visible: (thumb.card.picture || "") === ""
        text: thumb.tier === 3 ? QT_TRANSLATE_NOOP("Invariant", "III")
            : thumb.tier === 2 ? QT_TRANSLATE_NOOP("Invariant", "II")
            : QT_TRANSLATE_NOOP("Invariant", "I")
        color: GemPalette.tierColour(thumb.tier)
        font.pixelSize: Sizes.font(13)
        font.bold: true
    }
}
