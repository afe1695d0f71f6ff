// A short text of digits and separators ("04:59") whose characters do not move as the digits
// change: each digit sits centred in a cell as wide as the face's widest digit, as tabular
// figures would, in the scene's own typeface.
pragma ComponentBehavior: Bound

import QtQuick

Row {
    id: digits

    property string text
    property color color: "white"
    property int pixelSize: 18
    property bool bold: true

    FontMetrics {
        id: metrics
        font.pixelSize: digits.pixelSize
        font.bold: digits.bold
    }
    readonly property real digitWidth: {
        let widest = 0
        for (let digit = 0; digit < 10; ++digit) {
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        }
        return Math.ceil(widest)
    }

    Repeater {
        model: digits.text.length
        delegate: Text {
            required property int index
            readonly property string character: digits.text.charAt(index)
            width: character >= "0" && character <= "9" ? digits.digitWidth
                                                         : metrics.advanceWidth(character)
            horizontalAlignment: Text.AlignHCenter
            text: character
            color: digits.color
            font.pixelSize: digits.pixelSize
            font.bold: digits.bold
        }
    }
}
