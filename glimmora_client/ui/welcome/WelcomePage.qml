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
    // A short window keeps the whole card in view, with a saved game's offer too.
    readonly property bool compact: height < 680

    // The page keeps its dark background in both themes, so its controls stay dark with light text.
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"

    background: Rectangle { color: GlimmoraColors.blueGrey }

    WelcomePageState {
        id: pageState
        identityService: Providers.identityServiceProvider
        identity: Providers.identityProvider
        gameSetup: Providers.gameSetupProvider

        // A new dialog for every start, opened on the choices last remembered.
        onBotSetupRequested: {
            const dialog = botSetupDialog.createObject(page, { pageState: pageState })
            dialog.open()
        }
        onGameRequested: (players, turnSeconds) => page.StackView.view.push(gamePage, {
            players: players,
            localTurnDuration: turnSeconds
        })
    }
    SavedGameOffer {
        id: savedGameOffer
        savedGames: Providers.savedGameProvider
        identity: Providers.identityProvider
        onSavedGameRequested: (players, turnSeconds) => page.StackView.view.push(gamePage, {
            players: players,
            localTurnDuration: turnSeconds,
            continuesSave: true
        })
    }

    // A save that could not be read was set aside at start: said once, on the first screen.
    Component.onCompleted: {
        if (Providers.savedGameProvider.saveWasDamaged) {
            MessageBar.show(qsTr("上次保存的对局无法读取，已另存一份，不会覆盖。"), MessageBar.Failure, 8000)
            Providers.savedGameProvider.acknowledgeDamage()
        }
    }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0
        implicitHeight: 48 * Sizes.pageScale

        RowLayout {
            anchors.fill: parent

            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "rulesButton"
                implicitWidth: 48 * Sizes.pageScale
                implicitHeight: 48 * Sizes.pageScale
                contentItem: MaterialIcon {
                    glyph: Glyphs.helpOutline
                    size: 24 * Sizes.pageScale
                    color: "white"
                }
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("玩法说明")
                onClicked: page.StackView.view.push(rulesPage)
            }
            ToolButton {
                objectName: "settingsButton"
                implicitWidth: 48 * Sizes.pageScale
                implicitHeight: 48 * Sizes.pageScale
                contentItem: MaterialIcon {
                    glyph: Glyphs.settings
                    size: 24 * Sizes.pageScale
                    color: "white"
                }
                onClicked: page.StackView.view.push(settingsPage)
            }
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(400, parent.width - 48)
        height: column.implicitHeight + 64
        // Larger with a larger window, as far as the page's height lets it.
        scale: Math.max(1, Math.min(Sizes.pageScale, (parent.height - 16) / height))
        antialiasing: true
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.08)

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: page.compact ? 24 : 32
            spacing: page.compact ? 10 : 16

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: QT_TRANSLATE_NOOP("Invariant", "GLIMMORA")
                color: GlimmoraColors.amber
                font.pixelSize: page.compact ? 34 : 42
                font.weight: Font.Bold
                font.letterSpacing: 4
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: page.compact ? 4 : 16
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
            ColumnLayout {
                objectName: "continueCard"
                Layout.fillWidth: true
                spacing: 6
                visible: Providers.savedGameProvider.hasSave

                StartButton {
                    objectName: "continueButton"
                    Layout.topMargin: page.compact ? 0 : 8
                    glyph: Glyphs.playArrow
                    text: qsTr("继续对局")
                    highlighted: true
                    onClicked: savedGameOffer.continueSavedGame()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Label {
                        objectName: "continueSummary"
                        Layout.fillWidth: true
                        text: savedGameOffer.summary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 13
                    }
                    Button {
                        objectName: "abandonButton"
                        text: qsTr("放弃")
                        flat: true
                        font.pixelSize: 13
                        onClicked: abandonDialog.open()
                    }
                }
            }
            StartButton {
                objectName: "singlePlayerButton"
                Layout.topMargin: page.compact ? 0 : 8
                glyph: Glyphs.person
                text: qsTr("单人游戏 (vs AI)")
                highlighted: !Providers.savedGameProvider.hasSave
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

    AbandonSavedGameDialog {
        id: abandonDialog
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
