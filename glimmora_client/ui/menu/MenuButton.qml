// A wide translucent button of the main menu that fades in after `delay` while sliding in from the
// left by a tenth of its width; a highlighted one is ringed in the theme's primary colour.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Button {
    id: button

    property string glyph
    // Milliseconds after the menu is shown before the button starts to appear.
    property int delay: 0

    implicitWidth: 280
    implicitHeight: 60
    font.pixelSize: 18
    font.letterSpacing: 2
    opacity: 0
    transform: Translate { id: slide; x: -button.implicitWidth / 10 }

    contentItem: RowLayout {
        spacing: 12

        Item { Layout.fillWidth: true }
        MaterialIcon {
            glyph: button.glyph
            size: 24
            color: Providers.appThemeProvider.themeData.primary
        }
        Label {
            text: button.text
            font: button.font
            color: "white"
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: 12
        // Dark enough under the white label where the light theme's gradient turns pale.
        color: button.hovered ? Qt.rgba(0.22, 0.22, 0.22, 0.8) : Qt.rgba(0.12, 0.12, 0.12, 0.7)
        border.width: button.highlighted ? 2 : 1
        border.color: button.highlighted ? Providers.appThemeProvider.themeData.primary
                                         : Qt.rgba(1, 1, 1, 0.18)
    }

    SequentialAnimation {
        running: true

        PauseAnimation { duration: button.delay }
        ParallelAnimation {
            NumberAnimation { target: button; property: "opacity"; to: 1; duration: 400 }
            NumberAnimation {
                target: slide; property: "x"; to: 0; duration: 400; easing.type: Easing.OutCubic
            }
        }
    }
}
