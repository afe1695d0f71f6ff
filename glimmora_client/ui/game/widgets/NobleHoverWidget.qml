// A noble tile whose enlarged preview shows above everything while the pointer rests on it (with
// effects on). The preview lives in the window's overlay layer and lets the pointer through.
import QtQuick
// Gives the Overlay attached below, though qmllint 6.4 calls it unused.
import QtQuick.Controls // qmllint disable unused-imports
import Glimmora

Item {
    id: nobleHover

    property int points: 0
    property var requirements: []
    property string picture
    readonly property bool effects: Providers.visualSettingsProvider.state.enableEffects
    readonly property bool previewShown: tileArea.containsMouse && effects

    width: Sizes.px(100)
    height: Sizes.px(100)

    NobleCard {
        points: nobleHover.points
        requirements: nobleHover.requirements
        picture: nobleHover.picture
    }
    MouseArea {
        id: tileArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    NobleCard {
        id: preview
        objectName: "noblePreview"
        parent: nobleHover.Overlay.overlay
        large: true
        points: nobleHover.points
        requirements: nobleHover.requirements
        picture: nobleHover.picture
        visible: nobleHover.previewShown
        z: 1000
        // Anchored to the tile: 150 to the left of its top-left corner, level with it.
        x: anchorPoint.x - Sizes.px(150)
        y: anchorPoint.y
        property point anchorPoint: Qt.point(0, 0)
        onVisibleChanged: {
            if (visible && parent) {
                anchorPoint = nobleHover.mapToItem(parent, 0, 0)
            }
        }
    }
}
