// One row of the leaderboard: the top three are framed and ranked in amber. It fades in after
// `delay` while sliding in from the left by half its width.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: entry

    property int rank
    property string name
    property int score
    property int delay: 0
    readonly property bool topThree: rank >= 1 && rank <= 3

    implicitHeight: 72
    radius: 12
    // Dark and translucent, so the white name reads on the pale top of the light theme too.
    color: Qt.rgba(0.14, 0.14, 0.14, 0.75)
    border.width: topThree ? 2 : 0
    border.color: GlimmoraColors.amber
    opacity: 0
    transform: Translate { id: slide; x: -entry.width / 2 }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 20
        spacing: 16

        Rectangle {
            objectName: "rankCircle"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            color: entry.topThree ? GlimmoraColors.amber : "#424242"

            Label {
                anchors.centerIn: parent
                text: "#" + entry.rank
                color: entry.topThree ? "black" : "white"
                font.pixelSize: 16
                font.bold: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: entry.name
            font.family: TextFaces.reading
            color: "white"
            font.pixelSize: 18
            elide: Text.ElideRight
        }
        Label {
            objectName: "scoreLabel"
            text: qsTr("%1 PTS").arg(entry.score)
            color: Providers.appThemeProvider.themeData.primary
            font.pixelSize: 18
            font.bold: true
        }
    }

    SequentialAnimation {
        running: entry.width > 0

        PauseAnimation { duration: entry.delay }
        ParallelAnimation {
            NumberAnimation { target: entry; property: "opacity"; to: 1; duration: 400 }
            NumberAnimation {
                target: slide; property: "x"; to: 0; duration: 400; easing.type: Easing.OutCubic
            }
        }
    }
}
