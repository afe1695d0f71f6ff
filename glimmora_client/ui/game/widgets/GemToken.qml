// A token: the gem's round picture (a plain disc with a diamond mark when it cannot be loaded),
// glowing, grown and raised while chosen, with an optional count badge.
import QtQuick
import Glimmora

Item {
    id: token

    property string gem: "white"
    property real size: Sizes.px(50)
    property bool isSelected: false
    // No badge when negative.
    property int count: -1
    // The panels' tokens only show counts: no tap, no clickable cursor.
    property bool tappable: true

    signal tapped()

    readonly property bool effects: Providers.visualSettingsProvider.state.enableEffects

    implicitWidth: size
    implicitHeight: size

    Item {
        id: body
        width: token.size
        height: token.size
        y: token.isSelected ? -Sizes.px(10) : 0
        scale: token.isSelected ? 1.1 : 1

        Behavior on y {
            enabled: token.effects
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            enabled: token.effects
            NumberAnimation { duration: 200; easing.type: Easing.OutBack; easing.overshoot: 2.5 }
        }

        SoftShadow {
            anchors.fill: parent
            radius: width / 2
            spread: token.isSelected ? token.size * 0.22 : token.size * 0.08
            color: token.isSelected ? GemPalette.token(token.gem) : "black"
            strength: token.isSelected ? 0.9 : 0.45
        }
        Rectangle {
            id: disc
            anchors.fill: parent
            radius: width / 2
            color: GemPalette.token(token.gem)
            visible: picture.status !== Image.Ready

            MaterialIcon {
                anchors.centerIn: parent
                glyph: Glyphs.diamond
                size: token.size * 0.45
                color: Qt.rgba(1, 1, 1, 0.35)
            }
        }
        Image {
            id: picture
            anchors.fill: parent
            source: GemPalette.picture(token.gem)
            sourceSize: Qt.size(token.size, token.size) // qmllint disable type
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: "white"
            border.width: 2
            visible: token.isSelected
        }
    }

    Rectangle {
        objectName: "countBadge"
        visible: token.count >= 0
        x: token.width - width * 0.75
        y: token.height - height * 0.75
        width: Math.max(height, badgeText.implicitWidth + Sizes.px(8))
        height: Math.max(16, token.size * 0.4)
        radius: height / 2
        color: "#212121"
        border.color: Qt.rgba(1, 1, 1, 0.5)

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: token.count
            color: "white"
            font.pixelSize: parent.height * 0.65
            font.bold: true
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: token.tappable
        cursorShape: Qt.PointingHandCursor
        onClicked: token.tapped()
    }
}
