// The gems told apart without colour: each its own closed shape, hidden with the setting; and the
// numbers of a card's cost and a noble's requirements, white on their veil, read on any art with a
// contrast of at least 4.5:1 (the lightest art, white, is the worst case for white text).
import QtQuick
import QtTest
import Glimmora

Item {
    id: root
    width: 200
    height: 200

    Component {
        id: markComponent
        GemMark {}
    }

    TestCase {
        name: "GemMarks"
        when: windowShown

        function channel(value) {
            return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
        }
        function luminance(c) {
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        function contrast(a, b) {
            const lighter = Math.max(luminance(a), luminance(b))
            const darker = Math.min(luminance(a), luminance(b))
            return (lighter + 0.05) / (darker + 0.05)
        }
        // `top` at `alpha` over `under`.
        function over(under, top, alpha) {
            return Qt.rgba(under.r * (1 - alpha) + top.r * alpha, under.g * (1 - alpha) + top.g * alpha,
                           under.b * (1 - alpha) + top.b * alpha, 1)
        }

        function test_costAndRequirementNumbersReadOnAnyArt() {
            const art = Qt.color("white")
            const veiled = over(art, Qt.color("black"), GemPalette.chipVeil)
            for (const gem of GemPalette.allGems) {
                const chip = over(veiled, Qt.color(GemPalette.display(gem)), GemPalette.chipTint)
                verify(contrast(Qt.color("white"), chip) >= 4.5,
                       gem + " cost chip: " + contrast(Qt.color("white"), chip).toFixed(2))
            }
            verify(contrast(Qt.color("white"), veiled) >= 4.5,
                   "requirements: " + contrast(Qt.color("white"), veiled).toFixed(2))
        }

        function test_eachGemHasItsOwnClosedShape() {
            let seen = []
            for (const gem of GemPalette.allGems) {
                const outline = GemPalette.markOutline(gem)
                verify(outline.length >= 4, gem)
                compare(outline[0], outline[outline.length - 1], gem + " is closed")
                const text = JSON.stringify(outline)
                verify(seen.indexOf(text) < 0, gem + " has a shape of its own")
                seen.push(text)
            }
        }

        function test_theSettingHidesTheMarks() {
            const settings = Providers.visualSettingsProvider
            const mark = createTemporaryObject(markComponent, root, {gem: "red"})
            verify(mark.visible)
            settings.showGemMarks(false)
            verify(!mark.visible)
            settings.showGemMarks(true)
            verify(mark.visible)
        }
    }
}
