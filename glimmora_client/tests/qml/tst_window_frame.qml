// The frameless window's resize grips, driven with the pointer: where the window system cannot
// take the resize over (the offscreen platform), the grips follow the pointer themselves.
import QtQuick
import QtQuick.Window
import QtTest
import Glimmora

Item {
    id: root

    Component {
        id: windowComponent
        Window {
            width: 1100
            height: 700
            minimumWidth: 960
            minimumHeight: 600
            flags: Qt.Window | Qt.FramelessWindowHint
            visible: true

            FramelessWindow {
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "WindowFrame"
        when: windowShown

        function test_aDraggedEdgeResizesDownToTheMinimum() {
            const window = createTemporaryObject(windowComponent, root)
            waitForRendering(window.contentItem)
            const right = findChild(window.contentItem, "resizeRight")
            verify(right.visible)
            const y = window.height / 2
            mousePress(window.contentItem, window.width - 2, y)
            mouseMove(window.contentItem, window.width - 2 + 80, y)
            tryCompare(window, "width", 1180)
            compare(window.height, 700)
            mouseMove(window.contentItem, 1098 - 600, y)
            tryCompare(window, "width", 960)
            mouseRelease(window.contentItem, 1098 - 600, y)

            const corner = findChild(window.contentItem, "resizeBottomRight")
            mousePress(corner, 2, 2)
            mouseMove(corner, 2 + 40, 2 + 30)
            tryCompare(window, "height", 730)
            compare(window.width, 1000)
            mouseRelease(corner, 2 + 40, 2 + 30)
        }

        function test_aMaximisedWindowHasNoGrips() {
            const window = createTemporaryObject(windowComponent, root)
            waitForRendering(window.contentItem)
            window.showMaximized()
            tryVerify(() => !findChild(window.contentItem, "resizeRight").visible)
        }

        function test_theMaximiseButtonTurnsIntoRestore() {
            const window = createTemporaryObject(windowComponent, root)
            waitForRendering(window.contentItem)
            const button = findChild(window.contentItem, "maximizeButton")
            compare(button.icon, Glyphs.cropSquare)
            mouseClick(button)
            tryCompare(window, "visibility", Window.Maximized)
            compare(button.icon, Glyphs.filterNone)
            mouseClick(button)
            tryCompare(window, "visibility", Window.Windowed)
            compare(button.icon, Glyphs.cropSquare)
        }
    }
}
