// A noble: its portrait on a dark brown square, its points and its requirement bars. The tile is
// 100 × 100; the preview draws the same at 250 × 250 with a heavier border and shadow.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: nobleCard

    property int points: 0
    // [{gem, count}]
    property var requirements: []
    property string picture
    property bool large: false

    readonly property real unit: (large ? 2.5 : 1) * Sizes.scale

    width: 100 * unit
    height: 100 * unit

    SoftShadow {
        anchors.fill: parent
        radius: 8 * nobleCard.unit
        spread: nobleCard.large ? 24 : 5
        strength: nobleCard.large ? 0.8 : 0.5
    }
    Rectangle {
        id: square
        anchors.fill: parent
        radius: 8 * nobleCard.unit
        color: "#3E2723"
        clip: true

        Image {
            anchors.fill: parent
            anchors.margins: nobleCard.large ? 3 : 1
            source: nobleCard.picture
            sourceSize: Qt.size(width, height) // qmllint disable type
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.55) }
                GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.0) }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: square.radius
        color: "transparent"
        border.color: GlimmoraColors.amber
        border.width: nobleCard.large ? 4 : 1.5
    }

    Text {
        x: 6 * nobleCard.unit
        y: 2 * nobleCard.unit
        text: nobleCard.points
        color: "white"
        font.pixelSize: Math.max(Sizes.smallestText, 22 * nobleCard.unit)
        font.bold: true
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.7)
    }
    Rectangle {
        anchors.fill: requirementColumn
        anchors.margins: -2 * nobleCard.unit
        radius: 3 * nobleCard.unit
        color: Qt.rgba(0, 0, 0, GemPalette.chipVeil)
    }
    Column {
        id: requirementColumn
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 6 * nobleCard.unit
        anchors.bottomMargin: 6 * nobleCard.unit
        spacing: 2 * nobleCard.unit

        Repeater {
            model: nobleCard.requirements
            delegate: Row {
                id: requirement
                required property var modelData
                spacing: 3 * nobleCard.unit

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * nobleCard.unit
                    height: 8 * nobleCard.unit
                    radius: 2 * nobleCard.unit
                    color: GemPalette.display(requirement.modelData.gem)
                    border.color: Qt.rgba(0, 0, 0, 0.6)
                    border.width: 1

                    GemMark {
                        anchors.centerIn: parent
                        gem: requirement.modelData.gem
                        size: 6 * nobleCard.unit
                        color: GemPalette.ink(requirement.modelData.gem)
                    }
                }
                Text {
                    text: requirement.modelData.count
                    color: "white"
                    font.pixelSize: Math.max(Sizes.smallestText, 11 * nobleCard.unit)
                    font.bold: true
                    style: Text.Outline
                    styleColor: Qt.rgba(0, 0, 0, 0.7)
                }
            }
        }
    }
}
