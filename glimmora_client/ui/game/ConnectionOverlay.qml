// Over the board of an online game whose connection dropped. While the seat is being found again
// the board stays in view and takes no move: a restarting server's players see only a small note
// at first, the others the attempt under way. Once there is no way back, the lost-connection
// panel says why and offers "Try again" (unless the server refused) and the way to the lobby.
import QtQuick
import QtQuick.Controls
import Glimmora

Item {
    id: overlay

    required property GameConnection connection
    signal backToLobby()

    readonly property bool lost: connection.connectionLostReason !== ""
    readonly property bool reconnecting: connection.isReconnecting

    visible: lost || reconnecting

    // Nothing below takes a tap or a hover meanwhile.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: !overlay.reconnecting || !overlay.connection.isQuietReconnect
        color: Qt.rgba(0, 0, 0, overlay.lost ? 0.7 : 0.45)
    }

    // A restarting server: a note under the turn header, the board undimmed.
    Rectangle {
        objectName: "quietReconnectNote"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Sizes.px(96)
        visible: overlay.reconnecting && overlay.connection.isQuietReconnect
        width: quietRow.implicitWidth + Sizes.px(32)
        height: quietRow.implicitHeight + Sizes.px(12)
        radius: height / 2
        color: Qt.rgba(0.12, 0.12, 0.12, 0.9)

        Row {
            id: quietRow
            anchors.centerIn: parent
            spacing: Sizes.px(10)

            BusyIndicator {
                width: Sizes.px(24)
                height: Sizes.px(24)
                running: parent.parent.visible
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Server restarting, reconnecting…")
                color: "white"
                font.pixelSize: Sizes.font(14)
            }
        }
    }

    Rectangle {
        objectName: overlay.lost ? "connectionLostNotice" : "reconnectingNotice"
        anchors.centerIn: parent
        visible: overlay.lost || !overlay.connection.isQuietReconnect
        width: panelColumn.implicitWidth + Sizes.px(64)
        height: panelColumn.implicitHeight + Sizes.px(48)
        radius: Sizes.px(12)
        color: GlimmoraColors.darkSurface
        border.color: overlay.lost ? GlimmoraColors.failure : GlimmoraColors.amber
        border.width: 2

        Column {
            id: panelColumn
            anchors.centerIn: parent
            spacing: Sizes.px(16)

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !overlay.lost
                running: visible
            }
            Label {
                objectName: "connectionTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: overlay.lost ? qsTr("Connection to the server lost")
                     : overlay.connection.reconnectAttempt > 0
                       ? qsTr("Reconnecting… (attempt %1)").arg(overlay.connection.reconnectAttempt)
                       : qsTr("Reconnecting…")
                color: overlay.lost ? GlimmoraColors.failure : GlimmoraColors.amber
                font.pixelSize: Sizes.font(28)
                font.bold: true
            }
            Label {
                objectName: "connectionDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, overlay.width * 0.6)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: overlay.lost ? overlay.connection.connectionLostReason
                                   : qsTr("Your seat is kept; the game goes on when you are back.")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: Sizes.font(16)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Sizes.px(16)
                visible: overlay.lost

                PanelButton {
                    objectName: "tryAgainButton"
                    visible: overlay.connection.canRetry
                    text: qsTr("Try again")
                    fill: "transparent"
                    ink: GlimmoraColors.amber
                    onClicked: overlay.connection.retryConnection()
                }
                PanelButton {
                    objectName: "backToLobbyButton"
                    text: qsTr("BACK TO LOBBY")
                    fill: GlimmoraColors.amber
                    ink: "black"
                    onClicked: overlay.backToLobby()
                }
            }
        }
    }

    component PanelButton: Button {
        id: button

        property color fill
        property color ink

        implicitHeight: Sizes.px(48)
        leftPadding: Sizes.px(24)
        rightPadding: Sizes.px(24)
        contentItem: Text {
            text: button.text
            color: button.ink
            font.pixelSize: Sizes.font(16)
            font.bold: true
            font.letterSpacing: Sizes.px(1)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Sizes.px(4)
            color: button.hovered ? Qt.lighter(button.fill, 1.1) : button.fill
            border.color: GlimmoraColors.amber
            border.width: 1
        }
    }
}
