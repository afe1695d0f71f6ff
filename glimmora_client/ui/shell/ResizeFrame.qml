// The grips along the frameless window's edges and corners: pressed, they hand the resize to the
// window system, or follow the pointer themselves where the system cannot. A maximised window
// shows none.
import QtQuick
import Glimmora

Item {
    id: frame

    readonly property var window: Window.window
    // Thin enough to leave the title bar's buttons and the screens' own edges usable.
    property int grip: 5

    visible: window !== null && window.visibility === Window.Windowed

    component Grip: MouseArea {
        id: area

        required property int edges
        property bool following: false
        property rect startGeometry
        property point pressedAt

        hoverEnabled: true
        onPressed: mouse => {
            if (WindowManager.startResize(frame.window, edges)) {
                return
            }
            following = true
            startGeometry = Qt.rect(frame.window.x, frame.window.y, frame.window.width,
                                    frame.window.height)
            pressedAt = area.mapToGlobal(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (following) {
                const now = area.mapToGlobal(mouse.x, mouse.y)
                WindowManager.resizeFrom(frame.window, edges, startGeometry,
                                         Qt.point(now.x - pressedAt.x, now.y - pressedAt.y))
            }
        }
        onReleased: following = false
        onCanceled: following = false
    }

    Grip {
        objectName: "resizeLeft"
        edges: Qt.LeftEdge
        cursorShape: Qt.SizeHorCursor
        x: 0; y: frame.grip; width: frame.grip; height: frame.height - 2 * frame.grip
    }
    Grip {
        objectName: "resizeRight"
        edges: Qt.RightEdge
        cursorShape: Qt.SizeHorCursor
        x: frame.width - frame.grip; y: frame.grip; width: frame.grip
        height: frame.height - 2 * frame.grip
    }
    Grip {
        objectName: "resizeTop"
        edges: Qt.TopEdge
        cursorShape: Qt.SizeVerCursor
        x: frame.grip; y: 0; width: frame.width - 2 * frame.grip; height: frame.grip
    }
    Grip {
        objectName: "resizeBottom"
        edges: Qt.BottomEdge
        cursorShape: Qt.SizeVerCursor
        x: frame.grip; y: frame.height - frame.grip; width: frame.width - 2 * frame.grip
        height: frame.grip
    }
    Grip {
        objectName: "resizeTopLeft"
        edges: Qt.TopEdge | Qt.LeftEdge
        cursorShape: Qt.SizeFDiagCursor
        x: 0; y: 0; width: 2 * frame.grip; height: 2 * frame.grip
    }
    Grip {
        objectName: "resizeBottomRight"
        edges: Qt.BottomEdge | Qt.RightEdge
        cursorShape: Qt.SizeFDiagCursor
        x: frame.width - 2 * frame.grip; y: frame.height - 2 * frame.grip
        width: 2 * frame.grip; height: 2 * frame.grip
    }
    Grip {
        objectName: "resizeTopRight"
        edges: Qt.TopEdge | Qt.RightEdge
        cursorShape: Qt.SizeBDiagCursor
        x: frame.width - 2 * frame.grip; y: 0; width: 2 * frame.grip; height: 2 * frame.grip
    }
    Grip {
        objectName: "resizeBottomLeft"
        edges: Qt.BottomEdge | Qt.LeftEdge
        cursorShape: Qt.SizeBDiagCursor
        x: 0; y: frame.height - 2 * frame.grip; width: 2 * frame.grip; height: 2 * frame.grip
    }
}
