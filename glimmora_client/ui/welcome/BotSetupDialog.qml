// The choice before a game against the computer: how many bots, how strong, and how long a turn
// may take. A new dialog is made for every start, so it always opens with one bot of standard
// strength and turns without a limit.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

ContentDialog {
    id: dialog
    objectName: "botSetupDialog"

    property int botCount: 1
    property string difficulty: "standard"
    // Seconds per turn; 0 is no limit.
    property int turnSeconds: 0

    // Sent by "开始" after the dialog has closed.
    signal start(int botCount, string difficulty, int turnSeconds)

    // Centred over the screen that opened it, below the window's title bar, which the veil leaves
    // undimmed. Dark like the welcome page in both themes.
    anchors.centerIn: parent
    width: 360
    title: qsTr("单人游戏设置")
    padding: 24
    topPadding: 12
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"
    Material.accent: GlimmoraColors.amber

    background: Rectangle {
        radius: 16
        color: GlimmoraColors.darkSurface
        border.color: Qt.rgba(1, 0.76, 0.03, 0.5)
    }
    header: Label {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: qsTr("电脑数量")
            font.pixelSize: 14
            opacity: 0.8
        }
        Row {
            spacing: 10

            Repeater {
                model: [1, 2, 3]

                BotCountChip {
                    required property int modelData
                    objectName: "botCountChip" + modelData
                    text: modelData
                    selected: dialog.botCount === modelData
                    onClicked: dialog.botCount = modelData
                }
            }
        }
        Label {
            Layout.topMargin: 8
            text: qsTr("电脑难度")
            font.pixelSize: 14
            opacity: 0.8
        }
        ComboBox {
            id: difficultyBox
            objectName: "difficultyBox"
            Layout.fillWidth: true
            textRole: "text"
            valueRole: "value"
            model: [
                { text: qsTr("简单 (Easy)"), value: "easy" },
                { text: qsTr("标准 (Standard)"), value: "standard" },
                { text: qsTr("困难 (Hard)"), value: "hard" },
                { text: qsTr("大师 (Expert)"), value: "expert" }
            ]
            currentIndex: model.findIndex(choice => choice.value === dialog.difficulty)
            onActivated: dialog.difficulty = currentValue

            background: ChoiceBoxBackground {
                hovered: difficultyBox.hovered
                focused: difficultyBox.visualFocus
            }
        }
        Label {
            Layout.topMargin: 8
            text: qsTr("每回合时限")
            font.pixelSize: 14
            opacity: 0.8
        }
        ComboBox {
            id: turnBox
            objectName: "turnLengthBox"
            Layout.fillWidth: true
            textRole: "text"
            valueRole: "value"
            model: [
                { text: qsTr("不限时"), value: 0 },
                { text: qsTr("%1 秒").arg(30), value: 30 },
                { text: qsTr("%1 秒").arg(45), value: 45 },
                { text: qsTr("%1 秒").arg(60), value: 60 },
                { text: qsTr("%1 秒").arg(90), value: 90 }
            ]
            currentIndex: model.findIndex(choice => choice.value === dialog.turnSeconds)
            onActivated: dialog.turnSeconds = currentValue
            background: ChoiceBoxBackground {
                hovered: turnBox.hovered
                focused: turnBox.visualFocus
            }
        }
        Label {
            objectName: "replacesSaveNote"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: Providers.savedGameProvider.hasSave
            wrapMode: Text.Wrap
            text: qsTr("新对局将取代保存的对局。")
            color: GlimmoraColors.amber
            font.pixelSize: 13
        }
    }

    footer: DialogButtonBox {
        padding: 16
        background: null

        Button {
            objectName: "cancelButton"
            text: qsTr("取消")
            flat: true
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
        Button {
            id: startButton
            objectName: "startButton"
            text: qsTr("开始")
            // Filled, which a dialog's button box would otherwise make flat.
            contentItem: Label {
                text: startButton.text
                color: "black"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 72
                implicitHeight: 36
                radius: 4
                color: startButton.hovered ? Qt.lighter(GlimmoraColors.amber, 1.15) : GlimmoraColors.amber
            }
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }

    // The dialog goes first, then the game starts.
    onAccepted: {
        close()
        start(botCount, difficulty, turnSeconds)
    }
}
