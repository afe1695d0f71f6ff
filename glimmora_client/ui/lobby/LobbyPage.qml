// The online lobby: the server address and the connection, then creating, joining or rejoining a
// room, then the room with its members until the host starts the game, which opens the game
// screen on the same connection.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "lobbyPage"

    readonly property alias pageState: pageState
    readonly property var theme: Providers.appThemeProvider.themeData

    background: Rectangle { color: page.theme.scaffoldBackground }

    LobbyPageState {
        id: pageState
        identity: Providers.identityProvider
        gameplaySettings: Providers.gameplaySettingsProvider

        onMessage: (text, kind, durationMs) => MessageBar.show(text, kind, durationMs)
        // By address: the game screen leads on to the main menu, which leads back here.
        onGameRequested: repository => {
            const game = page.StackView.view.push(Qt.resolvedUrl("../game/GamePage.qml"), {
                players: [],
                repository: repository
            })
            // The screen may end its game over a connection of its own after a reconnect.
            game.pageState.gameOver.connect(() => pageState.noteGameFinished())
        }
    }
    Component.onDestruction: pageState.close()
    StackView.onActivated: pageState.returnFromGame()

    header: ToolBar {
        Material.background: page.theme.surface
        Material.elevation: 2

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
        }

        RowLayout {
            anchors.fill: parent
            spacing: 8

            ToolButton {
                objectName: "backButton"
                contentItem: MaterialIcon {
                    glyph: Glyphs.arrowBack
                    color: page.theme.onSurface
                }
                onClicked: page.StackView.view.pop()
            }
            Label {
                objectName: "lobbyTitle"
                Layout.fillWidth: true
                text: qsTr("Multiplayer Lobby")
                color: page.theme.onSurface
                font.pixelSize: 20
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        // Not connected: the address and the button.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 16
            visible: !pageState.isConnected

            TextField {
                id: serverField
                objectName: "serverUrlField"
                // An address is shown as typed, in both cases.
                font.family: TextFaces.reading
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: pageState.serverAddress
                selectByMouse: true
                placeholderText: qsTr("Server URL")
                onTextEdited: pageState.serverAddress = text

                Label {
                    // The field's name stays in view above its text.
                    anchors.bottom: parent.top
                    anchors.left: parent.left
                    text: qsTr("Server URL")
                    color: page.theme.primary
                    font.pixelSize: 12
                }
            }
            LobbyButton {
                objectName: "connectButton"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("Connect to Server")
                onClicked: pageState.connectToServer()
            }
        }

        // Connected.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 16
            visible: pageState.isConnected

            Label {
                objectName: "connectedStatus"
                Layout.fillWidth: true
                text: qsTr("Status: %1").arg(pageState.statusText)
                color: GlimmoraColors.success
                font.bold: true
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }

            // No room yet: create one or join one.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16
                visible: !pageState.hasRoom

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    LobbyButton {
                        objectName: "createRoomButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Create Room")
                        onClicked: pageState.createRoom()
                    }
                    // The room this player was in when the connection ended.
                    LobbyButton {
                        objectName: "rejoinRoomButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        visible: pageState.keptRoomId !== ""
                        text: qsTr("Rejoin room %1").arg(pageState.keptRoomId)
                        fill: GlimmoraColors.amber
                        ink: "black"
                        onClicked: pageState.rejoinRoom()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    TextField {
                        id: roomField
                        objectName: "roomIdField"
                        Layout.fillWidth: true
                        selectByMouse: true
                        placeholderText: qsTr("Room ID")

                        Label {
                            anchors.bottom: parent.top
                            anchors.left: parent.left
                            text: qsTr("Room ID")
                            color: page.theme.primary
                            font.pixelSize: 12
                            visible: roomField.text.length > 0
                        }
                    }
                    LobbyButton {
                        objectName: "joinButton"
                        text: qsTr("Join")
                        onClicked: pageState.joinRoom(roomField.text)
                    }
                }
            }

            // In a room.
            Rectangle {
                objectName: "roomBox"
                Layout.fillWidth: true
                implicitHeight: roomColumn.implicitHeight + 40
                visible: pageState.hasRoom
                color: "transparent"
                radius: 12
                border.color: "#2196F3"
                border.width: 2

                ColumnLayout {
                    id: roomColumn
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 16

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 8

                        Label {
                            text: qsTr("Room:")
                            color: page.theme.onBackground
                            font.pixelSize: 24
                        }
                        // Selectable, so the id can be copied and passed on to the other players.
                        TextEdit {
                            id: roomIdText
                            objectName: "roomIdText"
                            text: pageState.roomId
                            readOnly: true
                            selectByMouse: true
                            color: page.theme.onBackground
                            selectionColor: page.theme.primary
                            selectedTextColor: page.theme.onPrimary
                            font.family: page.theme.fontFamily
                            font.pixelSize: 24
                            font.bold: true
                        }
                        ToolButton {
                            objectName: "copyRoomIdButton"
                            text: qsTr("Copy")
                            Material.foreground: page.theme.primary
                            onClicked: {
                                roomIdText.selectAll()
                                roomIdText.copy()
                                roomIdText.deselect()
                                MessageBar.show(qsTr("Room ID copied"), MessageBar.Success, 2000)
                            }
                        }
                    }
                    // Who is here, as the server tells it; rows change in place.
                    Column {
                        objectName: "memberList"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.minimumWidth: 280
                        spacing: 6

                        Label {
                            text: qsTr("Players (%1/4)").arg(pageState.members.count)
                            color: page.theme.onBackground
                            opacity: 0.7
                            font.pixelSize: 14
                        }
                        Repeater {
                            model: pageState.members

                            Rectangle {
                                id: member
                                required property string name
                                required property bool isHost
                                required property bool isMe

                                objectName: "memberRow"
                                width: parent.width
                                height: 40
                                radius: 6
                                color: Qt.rgba(0.5, 0.5, 0.5, isMe ? 0.22 : 0.12)

                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 12
                                    anchors.rightMargin: 12
                                    spacing: 8

                                    Label {
                                        objectName: "memberName"
                                        Layout.fillWidth: true
                                        text: member.isMe ? qsTr("%1 (you)").arg(member.name) : member.name
                                        font.family: TextFaces.reading
                                        elide: Text.ElideRight
                                        color: page.theme.onBackground
                                        font.pixelSize: 16
                                        font.bold: member.isMe
                                    }
                                    Rectangle {
                                        objectName: "hostMark"
                                        visible: member.isHost
                                        implicitWidth: hostLabel.implicitWidth + 16
                                        implicitHeight: 22
                                        radius: 11
                                        color: GlimmoraColors.amber

                                        Label {
                                            id: hostLabel
                                            anchors.centerIn: parent
                                            text: qsTr("HOST")
                                            color: "black"
                                            font.pixelSize: 11
                                            font.bold: true
                                            font.letterSpacing: 1
                                        }
                                    }
                                }
                            }
                        }
                    }
                    BusyIndicator {
                        Layout.alignment: Qt.AlignHCenter
                        running: pageState.hasRoom
                    }
                    LobbyButton {
                        objectName: "startGameButton"
                        Layout.fillWidth: true
                        implicitHeight: 52
                        visible: pageState.isHost
                        text: qsTr("START GAME")
                        fill: GlimmoraColors.amber
                        ink: "black"
                        onClicked: pageState.startGame()
                    }
                    Label {
                        objectName: "waitingForHost"
                        Layout.alignment: Qt.AlignHCenter
                        visible: !pageState.isHost
                        text: qsTr("Waiting for Host to start...")
                        color: page.theme.onBackground
                        font.pixelSize: 16
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        Label {
            objectName: "statusLine"
            Layout.fillWidth: true
            text: pageState.statusText
            color: "grey"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
