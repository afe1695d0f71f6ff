// The end of a game: the winner's name and score and the final standings of all players, then
// another game, the way back to the room, or the main menu. The screen plays no sound.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: victory
    objectName: "victoryPage"

    // The players from the winner down, each {rank, playerId, name, points, cards, nobles, isLocal}.
    property var standings: []
    readonly property var winner: standings.length > 0 ? standings[0] : null
    // The seats of a local game against bots, to play again with; null after an online game.
    property var replayPlayers: null
    // The seconds per turn of that game (0: no limit), which the next one keeps.
    property int replayTurnDuration: -1
    // How much help the local player had: moves taken back and hints asked for.
    property int takeBacks: 0
    property int hintsUsed: 0

    readonly property bool offersPlayAgain: replayPlayers !== null && replayPlayers !== undefined
    // A short window keeps the standings and the buttons in view with a smaller cup and title.
    readonly property bool compact: height < 680
    readonly property int trophySize: compact ? 96 : 140

    background: Rectangle { color: "#121212" }

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/ui/board_bg.png"
        sourceSize.width: 1600
        sourceSize.height: 1000
        fillMode: Image.PreserveAspectCrop
        opacity: 0.3
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: victory.compact ? 8 : 14

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: victory.trophySize
            Layout.preferredHeight: victory.trophySize

            MaterialIcon {
                id: trophy
                objectName: "trophy"
                anchors.centerIn: parent
                glyph: Glyphs.emojiEvents
                size: victory.trophySize
                color: GlimmoraColors.amber

                NumberAnimation on scale {
                    from: 0
                    to: 1
                    duration: 600
                    easing.type: Easing.OutElastic
                    easing.amplitude: 1.0
                    easing.period: 0.45
                }
            }
            Shimmer {
                objectName: "trophyShimmer"
                anchors.fill: parent
                delay: 600
                duration: 1000
                // The glint runs over the cup only, not the square around it. The shimmer's loader
                // makes the mask in a context of its own, where Qt 6.4 refuses components bound to
                // their context: the size is reached by id, unchecked.
                mask: MaterialIcon {
                    glyph: Glyphs.emojiEvents
                    size: victory.trophySize // qmllint disable unqualified
                    color: "white"
                }
            }
        }
        Label {
            objectName: "victoryTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("VICTORY!")
            color: GlimmoraColors.amber
            font.pixelSize: victory.compact ? 44 : 56
            font.bold: true
            font.letterSpacing: 6
            transform: Translate { id: titleRise; y: 30 }

            ParallelAnimation {
                running: true
                NumberAnimation { target: titleRise; property: "y"; to: 0; duration: 500; easing.type: Easing.OutCubic }
            }
            NumberAnimation on opacity { from: 0; to: 1; duration: 500 }
        }
        Label {
            id: winnerName
            objectName: "winnerName"
            Layout.alignment: Qt.AlignHCenter
            text: victory.winner ? victory.winner.name : ""
            font.family: TextFaces.reading
            color: "white"
            font.pixelSize: 24
            opacity: 0

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 300 }
                NumberAnimation { target: winnerName; property: "opacity"; to: 1; duration: 400 }
            }
        }
        Label {
            id: winnerScore
            objectName: "winnerScore"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("%1 Points").arg(victory.winner ? victory.winner.points : 0)
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: 20
            opacity: 0

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 500 }
                NumberAnimation { target: winnerScore; property: "opacity"; to: 1; duration: 400 }
            }
        }
        StandingsTable {
            id: standingsTable
            objectName: "standingsTable"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            standings: victory.standings
            opacity: 0

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 650 }
                NumberAnimation { target: standingsTable; property: "opacity"; to: 1; duration: 400 }
            }
        }
        Label {
            objectName: "helpTally"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: victory.takeBacks > 0 || victory.hintsUsed > 0
            text: qsTr("悔棋次数：%1 · 使用提示：%2").arg(victory.takeBacks).arg(victory.hintsUsed)
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 14
            opacity: standingsTable.opacity
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: victory.compact ? 12 : 24
            spacing: 16
            opacity: 0
            scale: 0.8

            SequentialAnimation {
                running: true
                PauseAnimation { duration: 800 }
                ParallelAnimation {
                    NumberAnimation { target: buttonRow; property: "opacity"; to: 1; duration: 400 }
                    NumberAnimation {
                        target: buttonRow; property: "scale"; to: 1; duration: 400
                        easing.type: Easing.OutBack
                    }
                }
            }

            Button {
                id: mainAction
                objectName: "mainActionButton"
                implicitHeight: 52
                leftPadding: 24
                rightPadding: 24
                text: victory.offersPlayAgain ? qsTr("PLAY AGAIN") : qsTr("RETURN TO ROOM")
                contentItem: Row {
                    spacing: 8
                    MaterialIcon {
                        objectName: "mainActionGlyph"
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: victory.offersPlayAgain ? Glyphs.refresh : Glyphs.meetingRoom
                        size: 22
                        color: "black"
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: mainAction.text
                        color: "black"
                        font.pixelSize: 16
                        font.bold: true
                        font.letterSpacing: 1
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: mainAction.hovered ? Qt.lighter(GlimmoraColors.amber, 1.15)
                                              : GlimmoraColors.amber
                }
                onClicked: {
                    if (victory.offersPlayAgain) {
                        victory.StackView.view.replace(victory, Qt.resolvedUrl("GamePage.qml"),
                                                       { players: victory.replayPlayers,
                                                         localTurnDuration: victory.replayTurnDuration })
                    } else {
                        victory.StackView.view.pop()
                    }
                }
            }
            Button {
                id: mainMenu
                objectName: "mainMenuButton"
                flat: true
                implicitHeight: 52
                leftPadding: 24
                rightPadding: 24
                text: qsTr("MAIN MENU")
                contentItem: Row {
                    spacing: 8
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Glyphs.home
                        size: 22
                        color: GlimmoraColors.amber
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: mainMenu.text
                        color: GlimmoraColors.amber
                        font.pixelSize: 16
                        font.bold: true
                        font.letterSpacing: 1
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: mainMenu.hovered ? Qt.rgba(1, 0.76, 0.03, 0.1) : "transparent"
                    border.color: GlimmoraColors.amber
                }
                // Every earlier screen goes, the welcome page included. Made from its file, not from
                // a component of this page: the menu must outlive the page it replaces.
                onClicked: victory.StackView.view.replace(null, Qt.resolvedUrl("../menu/MainMenuPage.qml"))
            }
        }
    }
}
