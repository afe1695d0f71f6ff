// The window: it loads, shows the welcome page under the title bar, reacts to hover and to the
// theme mode, and opens the settings page.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Glimmora

TestCase {
    id: testCase
    name: "GlimmoraApp"
    when: windowShown

    Component {
        id: appComponent
        GlimmoraApp {}
    }

    function openApp() {
        const app = createTemporaryObject(appComponent, testCase)
        app.visible = true
        tryVerify(() => findChild(app.contentItem, "welcomePage") !== null, 5000,
                  "the welcome page follows the progress screen")
        waitForRendering(app.contentItem)
        return app
    }

    function test_windowFrameAndWelcomePage() {
        const app = openApp()
        compare(app.width, 1100)
        compare(app.height, 700)
        compare(app.minimumWidth, 960)
        compare(app.minimumHeight, 600)
        verify(app.flags & Qt.FramelessWindowHint)

        const welcome = findChild(app.contentItem, "welcomePage")
        const stack = findChild(app.contentItem, "screenStack")
        compare(stack.currentItem, welcome)
        compare(findChild(welcome, "nicknameField").text, "")
        compare(findChild(welcome, "singlePlayerButton").text, "Single Player (vs AI)")
        compare(findChild(welcome, "multiplayerButton").text, "Multiplayer Lobby")
        verify(findChild(welcome, "singlePlayerButton").enabled)
        // The page sits right below the 32-pixel title bar.
        compare(welcome.mapToItem(app.contentItem, 0, 0).y, 32)
    }

    function test_windowButtonsLightUpWhileHovered() {
        const app = openApp()
        const close = findChild(app.contentItem, "closeButton")
        const minimize = findChild(app.contentItem, "minimizeButton")
        compare(close.color, Qt.rgba(0, 0, 0, 0))

        mouseMove(close, close.width / 2, close.height / 2)
        tryVerify(() => close.isHovered)
        compare(close.color, GlimmoraColors.closeHover)

        mouseMove(minimize, minimize.width / 2, minimize.height / 2)
        tryVerify(() => !close.isHovered && minimize.isHovered)
        compare(close.color, Qt.rgba(0, 0, 0, 0))
        verify(minimize.color.a > 0 && minimize.color.a < 0.5, "a faint white, not red")
        compare(minimize.color.r, 1)
    }

    function test_themeModeRestylesTheWholeWindow() {
        const app = openApp()
        compare(app.Material.theme, Material.Dark)
        Providers.themeProvider.setTheme(ThemeNotifier.Light)
        compare(app.Material.theme, Material.Light)
        compare(app.Material.primary, "#b8860b")
        compare(app.Material.background, "#f5f5f5")
        Providers.themeProvider.setTheme(ThemeNotifier.System)
        compare(app.Material.theme, Material.Dark)
        compare(app.Material.primary, "#d4af37")
    }

    function test_settingsIconOpensTheSettingsPageAndBackReturns() {
        const app = openApp()
        const stack = findChild(app.contentItem, "screenStack")
        mouseClick(findChild(app.contentItem, "settingsButton"))
        tryCompare(stack, "depth", 2)
        const settings = findChild(app.contentItem, "settingsPage")
        tryCompare(stack, "busy", false)
        compare(stack.currentItem, settings)

        mouseClick(findChild(settings, "backButton"))
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "welcomePage")
    }
}
