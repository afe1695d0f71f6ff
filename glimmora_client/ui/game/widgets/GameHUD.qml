// The turn header: round and current player on the left, the countdown in the middle, the
// settings button on the right, on a bar that fades out downwards.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

Item {
    id: hud

    property int round: 1
    property string currentPlayerName
    property bool isMyTurn: false
    // Moves with every new turn, even when the next player has the same name.
    property int turnSerial: 0
    property int turnDuration: 45
    readonly property alias countdown: countdown

    signal settingsTapped()

    implicitHeight: Sizes.px(58)

    // Only a new turn or a new duration restarts the countdown.
    onTurnSerialChanged: countdown.start(turnDuration)
    onTurnDurationChanged: countdown.start(turnDuration)
    Component.onCompleted: countdown.start(turnDuration)

    TurnCountdown {
        id: countdown
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Sizes.px(20)
        anchors.rightMargin: Sizes.px(12)

        Column {
            spacing: Sizes.px(2)
            Text {
                objectName: "roundText"
                text: qsTr("ROUND %1").arg(hud.round)
                color: GlimmoraColors.amber
                font.pixelSize: Sizes.font(13)
                font.bold: true
                font.letterSpacing: Sizes.px(2)
            }
            Row {
                spacing: Sizes.px(4)
                MaterialIcon {
                    glyph: Glyphs.person
                    size: Sizes.px(16)
                    color: hud.isMyTurn ? "#66BB6A" : Qt.rgba(1, 1, 1, 0.6)
                }
                Text {
                    objectName: "currentPlayerName"
                    text: hud.currentPlayerName
                    font.family: TextFaces.reading
                    color: hud.isMyTurn ? "#66BB6A" : Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: Sizes.font(15)
                    font.bold: hud.isMyTurn
                }
            }
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            implicitWidth: timeRow.implicitWidth + Sizes.px(28)
            implicitHeight: Sizes.px(34)
            radius: Sizes.px(17)
            color: Qt.rgba(0, 0, 0, 0.55)
            border.color: countdown.urgent ? Qt.rgba(1, 0.3, 0.3, 0.8) : Qt.rgba(1, 1, 1, 0.2)

            Row {
                id: timeRow
                anchors.centerIn: parent
                spacing: Sizes.px(6)
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Glyphs.timer
                    size: Sizes.px(18)
                    color: countdown.urgent ? "#FF5252" : "white"
                }
                SteadyDigits {
                    objectName: "countdownText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: countdown.text
                    color: countdown.urgent ? "#FF5252" : "white"
                    pixelSize: Sizes.font(18)
                }
            }
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "gameSettingsButton"
            contentItem: MaterialIcon {
                glyph: Glyphs.settings
                size: Sizes.px(24)
                color: "white"
            }
            onClicked: hud.settingsTapped()
        }
    }
}
