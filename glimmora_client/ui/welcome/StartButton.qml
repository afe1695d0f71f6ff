// A full-width button of the welcome page with a glyph before its text, in the theme's colours:
// primary for the highlighted one, surface for the other.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

Button {
    id: button

    property string glyph
    readonly property var theme: Providers.appThemeProvider.themeData
    readonly property color fill: highlighted ? theme.primary : theme.surface
    readonly property color ink: highlighted ? theme.onPrimary : theme.primary

    Layout.fillWidth: true
    implicitHeight: 52
    font.pixelSize: 16

    background: Rectangle {
        radius: 10
        color: button.down ? Qt.darker(button.fill, 1.15)
                           : button.hovered ? Qt.lighter(button.fill, 1.08) : button.fill
        border.width: button.visualFocus ? 2 : button.highlighted ? 0 : 1
        border.color: button.visualFocus ? button.ink
                                         : Qt.rgba(button.ink.r, button.ink.g, button.ink.b, 0.35)
    }

    contentItem: RowLayout {
        spacing: 10

        Item { Layout.fillWidth: true }
        MaterialIcon {
            glyph: button.glyph
            size: 20
            color: button.ink
        }
        Label {
            text: button.text
            font: button.font
            color: button.ink
        }
        Item { Layout.fillWidth: true }
    }
}
