// The gems' colours on the game screen and where their pictures are.
pragma Singleton
import QtQuick

QtObject {
    // Cards' bonus marks and cost chips, nobles' requirement bars, the players' bonus boxes.
    function display(gem) {
        switch (gem) {
        case "white": return "#FFFFFF"
        case "blue": return "#2196F3"
        case "green": return "#4CAF50"
        case "red": return "#F44336"
        case "black": return "#333333"
        case "gold": return "#FFC107"
        }
        return "#9E9E9E"
    }

    // The token's glow, and the plain disc when its picture cannot be loaded.
    function token(gem) {
        switch (gem) {
        case "white": return "#E0E0E0"
        case "blue": return "#1565C0"
        case "green": return "#2E7D32"
        case "red": return "#C62828"
        case "black": return "#424242"
        case "gold": return "#FFD700"
        }
        return "#9E9E9E"
    }

    // Text drawn on a chip of the gem's display colour.
    function ink(gem) {
        return gem === "white" || gem === "gold" ? "#212121" : "#FFFFFF"
    }

    function picture(gem) {
        return "qrc:/assets/images/gems/" + gem + ".png"
    }

    readonly property var colourGems: ["white", "blue", "green", "red", "black"]
    readonly property var allGems: ["white", "blue", "green", "red", "black", "gold"]

    // Tier frames.
    function tierColour(tier) {
        return tier === 3 ? "#2196F3" : tier === 2 ? "#FFC107" : "#4CAF50"
    }
}
