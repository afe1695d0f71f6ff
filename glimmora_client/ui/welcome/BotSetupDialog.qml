// The choice before a game against the computer: how many bots and how strong. A new dialog is
// made for every start, so it always opens with one bot of standard strength.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Dialog {
    id: dialog
    objectName: "botSetupDialog"

    property int botCount: 1
    property string difficulty: "standard"

    // Sent by "开始" after the dialog has closed.
    signal start(int botCount, string difficulty)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 360
    modal: true
    title: "单人游戏设置"

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: "电脑数量"
            font.pixelSize: 14
            opacity: 0.8
        }
        Row {
            spacing: 10

            Repeater {
                model: [1, 2, 3]

                BotCountChip {
                    objectName: "botCountChip" + modelData
                    text: modelData
                    selected: dialog.botCount === modelData
                    onClicked: dialog.botCount = modelData
                }
            }
        }
        Label {
            Layout.topMargin: 8
            text: "电脑难度"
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
                { text: "简单 (Easy)", value: "easy" },
                { text: "标准 (Standard)", value: "standard" },
                { text: "困难 (Hard)", value: "hard" }
            ]
            currentIndex: ["easy", "standard", "hard"].indexOf(dialog.difficulty)
            onActivated: dialog.difficulty = currentValue
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cancelButton"
            text: "取消"
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "startButton"
            text: "开始"
            highlighted: true
            Material.accent: GlimmoraColors.amber
            Material.foreground: "black"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: start(botCount, difficulty)
}
