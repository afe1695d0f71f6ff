// Code points of the Material Icons glyphs the screens draw.
pragma Singleton
import QtQuick

QtObject {
    readonly property string arrowBack: "\ue5c4"
    readonly property string check: "\ue5ca"
    readonly property string chevronRight: "\ue5cc"
    readonly property string close: "\ue5cd"
    readonly property string cloud: "\ue2bd"
    readonly property string cropSquare: "\ue3c6"
    readonly property string diamond: "\uead5"
    readonly property string emojiEvents: "\uea23"
    readonly property string exitToApp: "\ue879"
    // Two overlapping squares: the restore button of a maximised window.
    readonly property string filterNone: "\ue3e0"
    readonly property string helpOutline: "\ue8fd"
    readonly property string history: "\ue889"
    readonly property string home: "\ue88a"
    readonly property string infoOutline: "\ue88f"
    readonly property string leaderboard: "\uf20c"
    readonly property string lightbulb: "\ue90f"
    readonly property string lock: "\ue897"
    readonly property string meetingRoom: "\ueb4f"
    readonly property string menuBook: "\uea19"
    readonly property string minus: "\ue15b"
    readonly property string pause: "\ue034"
    readonly property string person: "\ue7fd"
    readonly property string playArrow: "\ue037"
    readonly property string refresh: "\ue5d5"
    readonly property string settings: "\ue8b8"
    readonly property string smartToy: "\uf06c"
    readonly property string timer: "\ue425"
    readonly property string undo: "\ue166"
    readonly property string volumeMute: "\ue04e"
    readonly property string volumeUp: "\ue050"
    readonly property string wifiFind: "\ueb31"
}
