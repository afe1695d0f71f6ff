// The frame around every screen: the title bar on top, the screen filling the rest, and the
// resize grips along the edges above both.
import QtQuick
import QtQuick.Layouts

Item {
    id: frame

    default property alias child: content.data

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar {
            Layout.fillWidth: true
        }
        Item {
            id: content
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
        }
    }

    ResizeFrame {
        anchors.fill: parent
    }
}
