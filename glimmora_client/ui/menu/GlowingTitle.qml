// "GLIMMORA" with an amber glow, made of faint copies around the text so it draws the same with
// every scene-graph backend; the main menu shows it when the logo picture cannot be loaded.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: title

    readonly property string text: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Repeater {
        model: 12
        Text {
            required property int index
            readonly property real angle: index * Math.PI / 6
            readonly property real reach: index % 2 === 0 ? 6 : 3
            x: Math.cos(angle) * reach
            y: Math.sin(angle) * reach
            text: label.text
            font: label.font
            color: GlimmoraColors.amber
            opacity: 0.12
        }
    }
    Text {
        id: label
        text: QT_TRANSLATE_NOOP("Invariant", "GLIMMORA")
        color: GlimmoraColors.amber
        // A Text takes no font from the window, so the theme's typeface is named here.
        font.family: Providers.appThemeProvider.themeData.fontFamily
        font.pixelSize: 72
        font.weight: Font.Bold
        font.letterSpacing: 8
    }
}
