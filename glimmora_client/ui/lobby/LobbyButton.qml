// A filled button of the lobby, in the theme's primary colour unless given its own.
import QtQuick
import QtQuick.Controls
import Glimmora

Button {
    id: button

    readonly property var theme: Providers.appThemeProvider.themeData
    property color fill: theme.primary
    property color ink: theme.onPrimary

    implicitHeight: 48
    leftPadding: 24
    rightPadding: 24

    contentItem: Text {
        text: button.text
        color: button.ink
        font.family: button.theme.fontFamily
        font.pixelSize: 16
        font.bold: true
        font.letterSpacing: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 4
        color: button.down ? Qt.darker(button.fill, 1.15)
             : button.hovered ? Qt.lighter(button.fill, 1.1)
             : button.fill
    }
}
