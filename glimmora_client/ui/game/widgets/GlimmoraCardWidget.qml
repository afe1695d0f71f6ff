// A development card: its picture, frame, points, bonus mark, cost chips and, when reserved, a
// lock badge; a hidden card (reserved unseen from a pile, by another player) shows its tier's back. Hovered, it casts a shadow and, with effects on, grows 1.6 times over its
// neighbours.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: cardWidget

    // The card: its points, bonus colour, cost [{gem, count}] and picture.
    property int points: 0
    property string bonusGem
    property var cost: []
    property string picture
    // The back of a card of `tier` in place of the face.
    property bool hidden: false
    property int tier: 1
    property bool isAffordable: false
    property bool isReserved: false
    // Whether a tap does something (the card then shows the clickable cursor).
    property bool tappable: false
    // When set to true or false it replaces the card's own hover state.
    property var forceHover: undefined
    property bool isHovered: false

    readonly property bool hovered: forceHover === undefined ? isHovered : forceHover
    readonly property bool effects: Providers.visualSettingsProvider.state.enableEffects

    signal tapped()
    signal pointerEntered()
    signal pointerExited()

    implicitWidth: Sizes.px(80)
    implicitHeight: Sizes.px(110)
    width: Sizes.px(80)
    height: Sizes.px(110)

    Item {
        id: face
        objectName: "cardFace"
        anchors.fill: parent
        scale: cardWidget.hovered && cardWidget.effects ? 1.6 : 1

        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        SoftShadow {
            anchors.fill: parent
            radius: Sizes.px(8)
            spread: Sizes.px(10)
            strength: 0.75
            opacity: cardWidget.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            anchors.fill: parent
            radius: Sizes.px(8)
            color: "#1A1A24"
        }
        Image {
            anchors.fill: parent
            anchors.margins: Sizes.px(1)
            visible: !cardWidget.hidden
            source: cardWidget.picture
            // Decoded at the size it is drawn, grown or not: the software renderer would scale
            // the picture again on every frame. One binding, so that growing decodes once.
            sourceSize: cardWidget.hovered && cardWidget.effects ? Qt.size(width * 1.6, height * 1.6) // qmllint disable type
                                                                 : Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }
        // Darkened a little so the figures stay readable on every picture.
        Rectangle {
            visible: !cardWidget.hidden
            anchors.fill: parent
            radius: Sizes.px(8)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.45) }
                GradientStop { position: 0.45; color: Qt.rgba(0, 0, 0, 0.1) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.5) }
            }
        }
        CardBack {
            objectName: "cardBack"
            anchors.fill: parent
            visible: cardWidget.hidden
            tier: cardWidget.tier
        }
        Rectangle {
            objectName: "cardFrame"
            anchors.fill: parent
            radius: Sizes.px(8)
            color: "transparent"
            border.width: cardWidget.isAffordable ? 2.5 : 1.5
            border.color: cardWidget.isAffordable ? "#4CAF50"
                        : cardWidget.hovered ? Qt.rgba(1, 1, 1, 0.95) : Qt.rgba(1, 1, 1, 0.35)
            Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }

        Text {
            objectName: "cardPoints"
            visible: cardWidget.points > 0
            x: Sizes.px(7)
            y: Sizes.px(2)
            text: cardWidget.points
            color: "white"
            font.pixelSize: Sizes.font(24)
            font.bold: true
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.6)
        }
        MaterialIcon {
            visible: !cardWidget.hidden && !bonusMark.visible
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Sizes.px(5)
            glyph: Glyphs.diamond
            size: Sizes.px(18)
            color: GemPalette.display(cardWidget.bonusGem)
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.7)
        }
        GemMark {
            id: bonusMark
            // A hidden card shows no bonus, with or without marks.
            visible: !cardWidget.hidden && Providers.visualSettingsProvider.state.gemMarks
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Sizes.px(6)
            gem: cardWidget.bonusGem
            size: Sizes.px(16)
        }
        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: Sizes.px(5)
            anchors.bottomMargin: Sizes.px(5)
            spacing: Sizes.px(2)

            Repeater {
                model: cardWidget.cost
                delegate: Rectangle {
                    id: costChip
                    objectName: "costChip"
                    required property var modelData
                    width: chipRow.implicitWidth + Sizes.px(8)
                    // Never lower than its figure, which keeps a readable size at any scale.
                    height: Math.max(Sizes.px(16), costCount.implicitHeight + 1)
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, GemPalette.chipVeil)
                    border.color: GemPalette.display(modelData.gem)
                    border.width: 1

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: GemPalette.display(costChip.modelData.gem)
                        opacity: GemPalette.chipTint
                    }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: Sizes.px(3)
                        GemMark {
                            id: costMark
                            anchors.verticalCenter: parent.verticalCenter
                            gem: costChip.modelData.gem
                            size: Sizes.px(7)
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !costMark.visible
                            width: Sizes.px(7)
                            height: Sizes.px(7)
                            radius: Sizes.px(3.5)
                            color: GemPalette.display(costChip.modelData.gem)
                            border.color: Qt.rgba(0, 0, 0, 0.5)
                            border.width: costChip.modelData.gem === "black" ? 1 : 0
                        }
                        Text {
                            id: costCount
                            text: costChip.modelData.count
                            color: "white"
                            font.pixelSize: Sizes.font(11)
                            font.bold: true
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "lockBadge"
            visible: cardWidget.isReserved
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Sizes.px(4)
            width: Sizes.px(20)
            height: Sizes.px(20)
            radius: Sizes.px(10)
            color: GlimmoraColors.amber

            MaterialIcon {
                anchors.centerIn: parent
                glyph: Glyphs.lock
                size: Sizes.px(13)
                color: "#3E2723"
            }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: cardWidget.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
            acceptedButtons: cardWidget.tappable ? Qt.LeftButton : Qt.NoButton
            onEntered: {
                cardWidget.isHovered = true
                cardWidget.pointerEntered()
            }
            onExited: {
                cardWidget.isHovered = false
                cardWidget.pointerExited()
            }
            onClicked: cardWidget.tapped()
        }
    }
}
