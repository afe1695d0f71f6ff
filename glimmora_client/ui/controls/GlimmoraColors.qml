// Fixed colours that stay the same in both themes.
pragma Singleton
import QtQuick

QtObject {
    // The accent of titles, selections and the title bar's diamond.
    readonly property color amber: "#FFC107"
    // The dark blue-grey the welcome and settings pages keep in every theme.
    readonly property color blueGrey: "#263238"
    // Behind controls on those pages, and the title bar.
    readonly property color darkSurface: "#1E1E1E"
    readonly property color titleBar: darkSurface
    readonly property color closeHover: "#E53935"
    readonly property color success: "#43A047"
    readonly property color failure: "#E53935"
    readonly property color hint: "#FB8C00"
    readonly property color info: "#323232"
}
