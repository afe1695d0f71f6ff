// The turn header: round and current player on the left, the countdown in the middle, the game's
// buttons (those offered) and settings on the right, on a bar that fades out downwards. The
// countdown stands still while the game is paused, and a game without a time limit shows none.
import QtQuick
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
    // Turns have a time limit (an online game's always have).
    property bool timed: true
    property bool paused: false
    property bool pauseOffered: false
    property bool takeBackOffered: false
    property bool takeBackEnabled: false
    property bool hintOffered: false
    property bool hintEnabled: false
    readonly property alias countdown: countdown

    signal settingsTapped()
    signal pauseTapped()
    signal leaveTapped()
    signal takeBackTapped()
    signal hintTapped()

    implicitHeight: Sizes.px(58)

    // Only a new turn or a new duration restarts the countdown.
    onTurnSerialChanged: countdown.start(turnDuration)
    onTurnDurationChanged: countdown.start(turnDuration)
    Component.onCompleted: countdown.start(turnDuration)

    TurnCountdown {
        id: countdown
        paused: hud.paused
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
            objectName: "countdownPill"
            visible: hud.timed || hud.paused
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
                    glyph: hud.paused ? Glyphs.pause : Glyphs.timer
                    size: Sizes.px(18)
                    color: hud.paused ? GlimmoraColors.amber : countdown.urgent ? "#FF5252" : "white"
                }
                SteadyDigits {
                    objectName: "countdownText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: hud.timed
                    text: countdown.text
                    color: hud.paused ? Qt.rgba(1, 1, 1, 0.6) : countdown.urgent ? "#FF5252" : "white"
                    pixelSize: Sizes.font(18)
                }
                Text {
                    objectName: "pausedLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: hud.paused
                    text: qsTr("已暂停")
                    color: GlimmoraColors.amber
                    font.pixelSize: Sizes.font(14)
                    font.bold: true
                }
            }
        }
        Item { Layout.fillWidth: true }
        HudButton {
            objectName: "hintButton"
            visible: hud.hintOffered
            enabled: hud.hintEnabled
            glyph: Glyphs.lightbulb
            label: qsTr("提示 (H)")
            onClicked: hud.hintTapped()
        }
        HudButton {
            objectName: "takeBackButton"
            visible: hud.takeBackOffered
            enabled: hud.takeBackEnabled
            glyph: Glyphs.undo
            label: qsTr("悔棋 (Ctrl+Z)")
            onClicked: hud.takeBackTapped()
        }
        HudButton {
            objectName: "pauseButton"
            visible: hud.pauseOffered
            glyph: hud.paused ? Glyphs.playArrow : Glyphs.pause
            label: qsTr("暂停 (P)")
            onClicked: hud.pauseTapped()
        }
        HudButton {
            objectName: "leaveButton"
            glyph: Glyphs.exitToApp
            label: qsTr("离开对局")
            onClicked: hud.leaveTapped()
        }
        HudButton {
            objectName: "gameSettingsButton"
            glyph: Glyphs.settings
            label: qsTr("设置")
            onClicked: hud.settingsTapped()
        }
    }
}
