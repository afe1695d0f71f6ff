// A short text of digits and separators ("04:59") whose characters do not move as the digits
// change: each digit sits centred in a cell as wide as the face's widest digit, as tabular
// figures would, in the scene's own typeface.
pragma ComponentBehavior: Bound

import QtQuick

Row {
    id: digits

    property string text
    property color color: "white"
    property real pixelSize: Sizes.px(18)
    property bool bold: true

    FontMetrics {
        id: metrics
        font.pixelSize: digits.pixelSize
        font.bold: digits.bold
    }
    // The size is read so that a new one measures again: the metrics' calls are not watched.
    readonly property real digitWidth: {
        const size = metrics.font.pixelSize
        let widest = 0
        for (let digit = 0; digit < 10; ++digit) {
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        }
        return size > 0 ? Math.ceil(widest) : 0
    }

    Repeater {
        model: digits.text.length
        delegate: Text {
            required property int index
            readonly property string character: digits.text.charAt(index)
            // A separator is measured again with the digits (digitWidth changes with the size).
            width: character >= "0" && character <= "9" || digits.digitWidth <= 0
                   ? digits.digitWidth : metrics.advanceWidth(character)
            horizontalAlignment: Text.AlignHCenter
            text: character
            color: digits.color
            font.pixelSize: digits.pixelSize
            font.bold: digits.bold
        }
    }
}
