// Shown while the stored identity loads.
import QtQuick
import QtQuick.Controls

Rectangle {
    color: "#121212"

    BusyIndicator {
        anchors.centerIn: parent
        running: true
    }
}
