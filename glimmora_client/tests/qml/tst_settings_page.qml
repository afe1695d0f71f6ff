// The settings page's controls reach their holders and show their values.
import QtQuick
import QtQuick.Controls
import QtTest
import Glimmora

// TestCase itself is never visible, so the pages are made inside the visible root item.
Item {
    id: root
    width: 1000
    height: 900

    Component {
        id: pageComponent
        StackView {
            width: root.width
            height: root.height
            initialItem: SettingsPage {}
        }
    }

    TestCase {
        id: testCase
        name: "SettingsPage"
        when: windowShown

        function openPage() {
            const stack = createTemporaryObject(pageComponent, root)
            waitForRendering(stack)
            return stack.currentItem
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const character of text) {
                keyClick(character)
            }
        }

        function test_effectsSwitchTogglesTheFlag() {
            const page = openPage()
            const effects = findChild(page, "effectsSwitch")
            verify(effects.checked)
            mouseClick(effects)
            compare(Providers.visualSettingsProvider.state.enableEffects, false)
            mouseClick(effects)
            compare(Providers.visualSettingsProvider.state.enableEffects, true)
        }

        function test_volumeSlidersMoveOnlyTheirOwnVolume() {
            const page = openPage()
            const sfxBefore = Providers.visualSettingsProvider.state.sfxVolume
            const music = findChild(findChild(page, "musicVolume"), "slider")
            mouseDrag(music, music.width / 2, music.height / 2, -music.width, 0)
            compare(Providers.visualSettingsProvider.state.bgmVolume, 0)
            compare(Providers.visualSettingsProvider.state.sfxVolume, sfxBefore)
            compare(music.value, 0)
        }

        function test_turnDurationListSetsTheDuration() {
            const page = openPage()
            const box = findChild(page, "turnDurationBox")
            compare(box.displayText, "45s")
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(Providers.gameplaySettingsProvider.state.turnDuration, 60)
            compare(box.displayText, "60s")
        }

        function test_themeOptionsSelectTheMode() {
            const page = openPage()
            const light = findChild(page, "themeOptionLight")
            const dark = findChild(page, "themeOptionDark")
            mouseClick(light)
            compare(Providers.themeProvider.state, ThemeNotifier.Light)
            verify(light.isSelected)
            verify(!dark.isSelected)
            mouseClick(dark)
            compare(Providers.themeProvider.state, ThemeNotifier.Dark)
            verify(dark.isSelected)
        }

        function test_serverAddressIsStoredOnEveryKeystrokeAndTested() {
            const page = openPage()
            const field = findChild(page, "serverAddressField")
            compare(field.text, Providers.serverConfigProvider.state)
            typeInto(field, "nohost")
            compare(Providers.serverConfigProvider.state, "nohost")

            // The page clips what lies outside its view: the button is scrolled to first.
            const scroller = findChild(page, "settingsScroller")
            const button = findChild(page, "testConnectionButton")
            scroller.contentY = Math.min(button.mapToItem(scroller.contentItem, 0, 0).y,
                                         scroller.contentHeight - scroller.height)
            mouseClick(button)
            compare(MessageBar.kind, MessageBar.Failure)
            compare(MessageBar.text, "Failed: Invalid argument: No host specified in URI nohost")
        }
    }
}
