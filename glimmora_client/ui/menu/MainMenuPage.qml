// The screen after a finished game: the logo, the ways on (the saved game, lobby, leaderboard,
// rules, settings) and the local player's name. It is the only screen on the stack, so it has no
// way back.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "mainMenuPage"

    property url logoSource: "qrc:/assets/images/ui/logo.png"
    readonly property var identity: Providers.identityProvider
    // A short window keeps every button and the name in view with a smaller logo.
    readonly property bool compact: height < 640
    readonly property bool offersSave: Providers.savedGameProvider.hasSave
    readonly property int logoHeight: compact ? (offersSave ? 72 : 120) : 180

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: "black" }
            GradientStop { position: 0.5; color: Providers.appThemeProvider.themeData.scaffoldBackground }
            GradientStop { position: 1.0; color: "black" }
        }
    }

    // After the first frame is built, not during it. (Qt 6.4's qmllint takes Qt.callLater for a
    // property.)
    Component.onCompleted: {
        Qt.callLater(() => Providers.audioServiceProvider.playMainMenuBgm()) // qmllint disable type
    }

    ColumnLayout {
        id: menuColumn
        anchors.centerIn: parent
        spacing: page.compact ? 8 : 16
        // Larger with a larger window, as far as the page's height lets it.
        scale: Math.max(1, Math.min(Sizes.pageScale, (page.height - 16) / implicitHeight))

        Item {
            id: logoBox
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: page.logoHeight
            Layout.preferredWidth: Math.max(logo.paintedWidth, fallbackTitle.implicitWidth)

            Image {
                id: logo
                objectName: "logoImage"
                anchors.centerIn: parent
                height: page.logoHeight
                width: page.logoHeight * 8 / 3
                source: page.logoSource
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            GlowingTitle {
                id: fallbackTitle
                objectName: "logoFallback"
                anchors.centerIn: parent
                visible: logo.status === Image.Error
            }
            Shimmer {
                anchors.centerIn: parent
                width: logo.visible ? logo.paintedWidth : fallbackTitle.width
                height: logo.visible ? logo.paintedHeight : fallbackTitle.height
                duration: 1000
            }
            NumberAnimation on opacity { from: 0; to: 1; duration: 1000 }
        }
        Label {
            id: editionLabel
            objectName: "editionLabel"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: page.compact ? 8 : 24
            text: QT_TRANSLATE_NOOP("Invariant", "VELLICOR EDITION")
            // Sits where the gradient turns to the theme's page colour.
            readonly property color ink: Providers.appThemeProvider.themeData.onBackground
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.7)
            font.pixelSize: 16
            font.letterSpacing: 6
            opacity: 0

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 500 }
                NumberAnimation { target: editionLabel; property: "opacity"; to: 1; duration: 600 }
            }
        }
        MenuButton {
            objectName: "continueButton"
            Layout.alignment: Qt.AlignHCenter
            visible: page.offersSave
            glyph: Glyphs.playArrow
            text: qsTr("继续对局")
            highlighted: true
            delay: 550
            onClicked: savedGameOffer.continueSavedGame()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 320
            visible: page.offersSave
            spacing: 8

            Label {
                objectName: "continueSummary"
                Layout.fillWidth: true
                text: savedGameOffer.summary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                readonly property color ink: Providers.appThemeProvider.themeData.onBackground
                color: Qt.rgba(ink.r, ink.g, ink.b, 0.75)
                font.pixelSize: 13
            }
            Button {
                objectName: "abandonButton"
                implicitHeight: 36
                topInset: 0
                bottomInset: 0
                text: qsTr("放弃")
                flat: true
                font.pixelSize: 13
                onClicked: abandonDialog.open()
            }
        }
        MenuButton {
            objectName: "startGameButton"
            Layout.alignment: Qt.AlignHCenter
            glyph: Glyphs.playArrow
            text: qsTr("开始游戏")
            delay: 600
            onClicked: page.StackView.view.push(lobbyPage)
        }
        MenuButton {
            objectName: "leaderboardButton"
            Layout.alignment: Qt.AlignHCenter
            glyph: Glyphs.leaderboard
            text: qsTr("排行榜")
            delay: 700
            onClicked: page.StackView.view.push(leaderboardPage)
        }
        MenuButton {
            objectName: "rulesButton"
            Layout.alignment: Qt.AlignHCenter
            glyph: Glyphs.menuBook
            text: qsTr("玩法说明")
            delay: 750
            onClicked: page.StackView.view.push(rulesPage)
        }
        MenuButton {
            objectName: "settingsButton"
            Layout.alignment: Qt.AlignHCenter
            glyph: Glyphs.settings
            text: qsTr("设置")
            delay: 800
            onClicked: page.StackView.view.push(settingsPage)
        }
        Rectangle {
            id: identityChip
            objectName: "identityChip"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: page.compact ? 8 : 16
            visible: page.identity.hasIdentity
            implicitWidth: chipRow.implicitWidth + 20
            implicitHeight: 36
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.08)
            border.color: Qt.rgba(1, 1, 1, 0.2)
            opacity: 0

            RowLayout {
                id: chipRow
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                spacing: 8

                Rectangle {
                    width: 28
                    height: 28
                    radius: 14
                    color: Providers.appThemeProvider.themeData.primary

                    MaterialIcon {
                        anchors.centerIn: parent
                        glyph: Glyphs.person
                        size: 18
                        color: "black"
                    }
                }
                Label {
                    objectName: "identityName"
                    text: page.identity.name
                    font.family: TextFaces.reading
                    color: "white"
                    font.pixelSize: 14
                }
            }

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 1000 }
                NumberAnimation { target: identityChip; property: "opacity"; to: 1; duration: 500 }
            }
        }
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
    AbandonSavedGameDialog {
        id: abandonDialog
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
        id: leaderboardPage
        LeaderboardPage {}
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
