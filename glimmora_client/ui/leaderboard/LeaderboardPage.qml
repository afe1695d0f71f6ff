// A fixed table of sample players, opened from the main menu. It is tied to no game result,
// stored data or server.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Glimmora

Page {
    id: page
    objectName: "leaderboardPage"

    // The avatars are carried with the entries but not drawn.
    readonly property var entries: [
        { rank: 1, name: QT_TRANSLATE_NOOP("Invariant", "GlimmoraMaster"), score: 2500, avatar: "avatar_3" },
        { rank: 2, name: QT_TRANSLATE_NOOP("Invariant", "GemCollector"), score: 2350, avatar: "avatar_1" },
        { rank: 3, name: QT_TRANSLATE_NOOP("Invariant", "NobleKing"), score: 2100, avatar: "avatar_5" },
        { rank: 4, name: QT_TRANSLATE_NOOP("Invariant", "Bot_Hard"), score: 1950, avatar: "avatar_8" },
        { rank: 5, name: QT_TRANSLATE_NOOP("Invariant", "Rookie"), score: 1200, avatar: "avatar_2" }
    ]

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: Providers.appThemeProvider.themeData.scaffoldBackground }
            GradientStop { position: 1.0; color: "#0A0A0A" }
        }
    }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0

        ToolButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: MaterialIcon {
                glyph: Glyphs.arrowBack
                color: Providers.appThemeProvider.themeData.onBackground
            }
            onClicked: page.StackView.view.pop()
        }
        Label {
            anchors.centerIn: parent
            text: qsTr("LEADERBOARD")
            color: Providers.appThemeProvider.themeData.onBackground
            font.pixelSize: 20
            font.letterSpacing: 3
        }
    }

    ListView {
        id: list
        objectName: "leaderboardList"
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 12
        model: page.entries
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: LeaderboardEntry {
            required property var modelData
            required property int index
            x: (list.width - width) / 2
            width: Math.min(640, list.width - 48)
            rank: modelData.rank
            name: modelData.name
            score: modelData.score
            delay: index * 100
        }
    }
}
