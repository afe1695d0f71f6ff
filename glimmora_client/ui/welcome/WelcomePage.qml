// The first screen of every run: title, nickname and the two ways to start.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "welcomePage"

    // The nickname typed so far; empty when the page is created, never filled from storage.
    property alias nickname: nicknameField.text

    readonly property alias pageState: pageState

    // The page keeps its dark background in both themes, so its controls stay dark with light text.
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"

    background: Rectangle { color: GlimmoraColors.blueGrey }

    WelcomePageState {
        id: pageState
        identityService: Providers.identityServiceProvider
        identity: Providers.identityProvider

        // A new dialog for every start, so no earlier choice carries over.
        onBotSetupRequested: {
            const dialog = botSetupDialog.createObject(page)
            dialog.start.connect(pageState.startGame)
            dialog.open()
        }
        onGameRequested: players => page.StackView.view.push(gamePage, { players: players })
    }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent

            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "rulesButton"
                contentItem: MaterialIcon {
                    glyph: Glyphs.helpOutline
                    color: "white"
                }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("玩法说明")
                onClicked: page.StackView.view.push(rulesPage)
            }
            ToolButton {
                objectName: "settingsButton"
                contentItem: MaterialIcon {
                    glyph: Glyphs.settings
                    color: "white"
                }
                onClicked: page.StackView.view.push(settingsPage)
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(400, parent.width - 48)
        height: column.implicitHeight + 64
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.08)

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 32
            spacing: 16

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: QT_TRANSLATE_NOOP("Invariant", "GLIMMORA")
                color: GlimmoraColors.amber
                font.pixelSize: 42
                font.weight: Font.Bold
                font.letterSpacing: 4
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 16
                text: QT_TRANSLATE_NOOP("Invariant", "VELLICOR v3.2")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 14
                font.letterSpacing: 3
            }
            OutlinedTextField {
                id: nicknameField
                objectName: "nicknameField"
                Layout.fillWidth: true
                label: qsTr("请输入您的昵称")
                // The nickname as typed, in both cases.
                font.family: TextFaces.reading
            }
            StartButton {
                objectName: "singlePlayerButton"
                Layout.topMargin: 8
                glyph: Glyphs.person
                text: qsTr("单人游戏 (vs AI)")
                highlighted: true
                onClicked: pageState.startSinglePlayer(nicknameField.text)
            }
            StartButton {
                objectName: "multiplayerButton"
                glyph: Glyphs.cloud
                text: qsTr("多人大厅")
                onClicked: {
                    pageState.startMultiplayer(nicknameField.text)
                    page.StackView.view.push(lobbyPage)
                }
            }
        }
    }

    Component {
        id: botSetupDialog
        BotSetupDialog {
            onClosed: destroy()
        }
    }
    Component {
        id: gamePage
        GamePage {}
    }
    Component {
        id: lobbyPage
        LobbyPage {}
    }
    Component {
        id: settingsPage
        SettingsPage {}
    }
    Component {
        id: rulesPage
        RulesPage {}
    }
}
