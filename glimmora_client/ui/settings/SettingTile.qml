// A row of the settings page: optional glyph, title and subtitle, and a control at the right end.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

RowLayout {
    id: tile

    property string glyph
    property string title
    property string subtitle
    default property alias trailing: trailingSlot.data

    spacing: 16

    MaterialIcon {
        visible: tile.glyph.length > 0
        glyph: tile.glyph
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: tile.title
            color: "white"
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: tile.subtitle.length > 0
            text: tile.subtitle
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }
    Item {
        id: trailingSlot
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
