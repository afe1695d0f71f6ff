// The gems' colours on the game screen and where their pictures are.
pragma Singleton
import QtQuick

QtObject {
    // The gem's name as a screen reader says it.
    function label(gem) {
        switch (gem) {
        case "white": return qsTr("白")
        case "blue": return qsTr("蓝")
        case "green": return qsTr("绿")
        case "red": return qsTr("红")
        case "black": return qsTr("黑")
        case "gold": return qsTr("金")
        }
        return gem
    }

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

    // A card's cost chip and a noble's requirements: a dark veil over the art, tinted with the
    // gem's colour, under white numbers. Dark enough that the numbers read on the lightest art.
    readonly property real chipVeil: 0.8
    readonly property real chipTint: 0.25

    // Text drawn on a chip of the gem's display colour.
    function ink(gem) {
        return gem === "white" || gem === "gold" ? "#212121" : "#FFFFFF"
    }

    // The outline of the gem's mark (GemMark) in a unit square, closed: each gem its own shape.
    function markOutline(gem) {
        switch (gem) {
        case "white": {
            let circle = []
            for (let i = 0; i <= 16; ++i) {
                const angle = i * Math.PI / 8
                circle.push(Qt.point(0.5 + 0.5 * Math.cos(angle), 0.5 + 0.5 * Math.sin(angle)))
            }
            return circle
        }
        case "blue":
            return [Qt.point(0.5, 0), Qt.point(1, 0.5), Qt.point(0.5, 1), Qt.point(0, 0.5), Qt.point(0.5, 0)]
        case "green":
            return [Qt.point(0.3, 0), Qt.point(0.7, 0), Qt.point(0.85, 0.15), Qt.point(0.85, 0.85),
                    Qt.point(0.7, 1), Qt.point(0.3, 1), Qt.point(0.15, 0.85), Qt.point(0.15, 0.15),
                    Qt.point(0.3, 0)]
        case "red":
            return [Qt.point(0.08, 0.08), Qt.point(0.92, 0.08), Qt.point(0.92, 0.92), Qt.point(0.08, 0.92),
                    Qt.point(0.08, 0.08)]
        case "black":
            return [Qt.point(0.5, 0), Qt.point(0.93, 0.25), Qt.point(0.93, 0.75), Qt.point(0.5, 1),
                    Qt.point(0.07, 0.75), Qt.point(0.07, 0.25), Qt.point(0.5, 0)]
        case "gold":
            return [Qt.point(0.5, 0.04), Qt.point(1, 0.94), Qt.point(0, 0.94), Qt.point(0.5, 0.04)]
        }
        return []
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
