// The custom title bar: diamond, name, and the minimise, maximise/restore and close buttons.
// Dragging anywhere on it moves the window; a double click maximises or restores it.
import QtQuick
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: bar

    height: 32
    color: GlimmoraColors.titleBar

    // Below the buttons, so a press on a button never starts a drag.
    Item {
        anchors.fill: parent

        DragHandler {
            target: null
            onActiveChanged: if (active) WindowManager.startDrag(bar.Window.window)
        }
        TapHandler {
            onDoubleTapped: WindowManager.toggleMaximized(bar.Window.window)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8

        MaterialIcon {
            glyph: Glyphs.diamond
            size: 14
            color: GlimmoraColors.amber
        }
        Text {
            Layout.fillWidth: true
            text: QT_TRANSLATE_NOOP("Invariant", "GLIMMORA VELLICOR")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 12
            font.letterSpacing: 1.5
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 0

            WindowButton {
                objectName: "minimizeButton"
                icon: Glyphs.minus
                onTapped: WindowManager.minimize(bar.Window.window)
            }
            WindowButton {
                objectName: "maximizeButton"
                icon: bar.Window.visibility === Window.Maximized ? Glyphs.filterNone
                                                                 : Glyphs.cropSquare
                onTapped: WindowManager.toggleMaximized(bar.Window.window)
            }
            WindowButton {
                objectName: "closeButton"
                icon: Glyphs.close
                isClose: true
                onTapped: WindowManager.close(bar.Window.window)
            }
        }
    }
}
