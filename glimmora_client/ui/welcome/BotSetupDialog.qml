// The choice before a local game: how many people share the screen and their names, how many bots
// and how strong each one is, and how long a turn may take. A new dialog is made for every start
// and opens on the choices of the last game started (one standard bot and no turn limit at
// first). A setup the rules refuse keeps the dialog open and says why.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

ContentDialog {
    id: dialog
    objectName: "botSetupDialog"

    // Checks the choices and starts the game.
    required property WelcomePageState pageState
    readonly property GameSetupNotifier remembered: Providers.gameSetupProvider

    property int people: remembered.people
    // The names of the people after the local player, and the bots' difficulties: three of each,
    // kept as typed even when not used, so a seat taken away and given back keeps its choice.
    // Replaced whole on every change, never changed in place.
    property var names: remembered.names
    property int bots: remembered.bots
    property var difficulties: remembered.difficulties
    // Seconds per turn; 0 is no limit.
    property int turnSeconds: remembered.turnSeconds
    // Why the last "开始" was refused; empty otherwise.
    property string problem: ""
    readonly property int labelWidth: 128

    // The seat count stays within 2 to 4 as the people change.
    function choosePeople(count) {
        people = count
        bots = Math.max(count === 1 ? 1 : 0, Math.min(bots, 4 - count))
        problem = ""
    }
    function setAt(list, index, value) {
        const copy = list.slice()
        copy[index] = value
        return copy
    }

    // Centred over the screen that opened it, below the window's title bar, which the veil leaves
    // undimmed. Dark like the welcome page in both themes.
    anchors.centerIn: parent
    width: 430
    title: qsTr("本地对局设置")
    padding: 24
    topPadding: 8
    bottomPadding: 0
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
        spacing: 8

        // Each row: what it sets, then the control; rows of seats come and go with the counts.
        RowLayout {
            spacing: 16

            Label {
                Layout.preferredWidth: dialog.labelWidth
                text: qsTr("玩家人数")
                font.pixelSize: 14
                opacity: 0.8
            }
            Row {
                spacing: 8

                Repeater {
                    model: [1, 2, 3, 4]

                    BotCountChip {
                        required property int modelData
                        objectName: "peopleChip" + modelData
                        implicitWidth: 44
                        text: modelData
                        selected: dialog.people === modelData
                        onClicked: dialog.choosePeople(modelData)
                    }
                }
            }
        }
        RowLayout {
            spacing: 16

            Label {
                Layout.preferredWidth: dialog.labelWidth
                text: qsTr("电脑数量")
                font.pixelSize: 14
                opacity: 0.8
            }
            Row {
                spacing: 8

                Repeater {
                    model: [0, 1, 2, 3]

                    BotCountChip {
                        required property int modelData
                        objectName: "botCountChip" + modelData
                        implicitWidth: 44
                        text: modelData
                        selected: dialog.bots === modelData
                        enabled: dialog.people + modelData <= 4
                                 && (dialog.people > 1 || modelData > 0)
                        opacity: enabled ? 1 : 0.35
                        onClicked: dialog.bots = modelData
                    }
                }
            }
        }
        RowLayout {
            visible: dialog.people > 1
            spacing: 16

            Label {
                Layout.preferredWidth: dialog.labelWidth
                text: qsTr("玩家 1")
                font.pixelSize: 14
                opacity: 0.8
            }
            Label {
                objectName: "firstPlayerName"
                Layout.fillWidth: true
                text: dialog.pageState.playerName
                font.family: TextFaces.reading
                font.pixelSize: 15
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: dialog.people - 1

            RowLayout {
                id: nameRow
                required property int index
                Layout.fillWidth: true
                spacing: 16

                Label {
                    Layout.preferredWidth: dialog.labelWidth
                    text: qsTr("玩家 %1").arg(nameRow.index + 2)
                    font.pixelSize: 14
                    opacity: 0.8
                }
                TextField {
                    id: nameField
                    objectName: "nameField" + nameRow.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    topPadding: 6
                    bottomPadding: 6
                    leftPadding: 12
                    font.family: TextFaces.reading
                    font.pixelSize: 15
                    placeholderText: qsTr("名字")
                    maximumLength: 40
                    text: dialog.names[nameRow.index]
                    onTextEdited: {
                        dialog.names = dialog.setAt(dialog.names, nameRow.index, text)
                        dialog.problem = ""
                    }
                    background: ChoiceBoxBackground {
                        hovered: nameField.hovered
                        focused: nameField.activeFocus
                    }
                }
            }
        }
        Repeater {
            model: dialog.bots

            RowLayout {
                id: botRow
                required property int index
                Layout.fillWidth: true
                spacing: 16

                Label {
                    Layout.preferredWidth: dialog.labelWidth
                    text: qsTr("电脑 %1").arg(botRow.index + 1)
                    font.pixelSize: 14
                    opacity: 0.8
                }
                ComboBox {
                    id: difficultyBox
                    objectName: "difficultyBox" + botRow.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    textRole: "text"
                    valueRole: "value"
                    model: [
                        { text: qsTr("简单 (Easy)"), value: "easy" },
                        { text: qsTr("标准 (Standard)"), value: "standard" },
                        { text: qsTr("困难 (Hard)"), value: "hard" },
                        { text: qsTr("大师 (Expert)"), value: "expert" }
                    ]
                    currentIndex: model.findIndex(choice => choice.value === dialog.difficulties[botRow.index])
                    onActivated: dialog.difficulties = dialog.setAt(dialog.difficulties, botRow.index,
                                                                    currentValue)

                    background: ChoiceBoxBackground {
                        hovered: difficultyBox.hovered
                        focused: difficultyBox.visualFocus
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            Label {
                Layout.preferredWidth: dialog.labelWidth
                text: qsTr("每回合时限")
                font.pixelSize: 14
                opacity: 0.8
            }
            ComboBox {
                id: turnBox
                objectName: "turnLengthBox"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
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
        }
        Label {
            objectName: "setupProblem"
            Layout.fillWidth: true
            visible: dialog.problem !== ""
            wrapMode: Text.Wrap
            text: dialog.problem
            color: "#ff8a80"
            font.pixelSize: 13
        }
        Label {
            objectName: "replacesSaveNote"
            Layout.fillWidth: true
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
            // Not the accept role: a refused setup keeps the dialog open.
            onClicked: {
                dialog.problem = dialog.pageState.problemWith(dialog.people, dialog.names, dialog.bots)
                if (dialog.problem !== "")
                    return
                // The dialog goes first, then the game starts.
                dialog.close()
                dialog.pageState.startGame(dialog.people, dialog.names, dialog.bots,
                                           dialog.difficulties, dialog.turnSeconds)
            }
        }
    }
}
