// A dialog that holds the screen under the title bar only: its veil dims and blocks the content
// area, a press on the veil or Escape dismisses it, and the title bar stays live (dragging, the
// window buttons, the resize grips) while it is open. Once dismissed, the veil fading out lets
// presses through: a quick player's next click is not lost on it.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

Dialog {
    id: dialog

    // Not modal: a modal popup would take the pointer from the whole window, title bar included.
    // The veil below does the blocking, over the content area alone.
    modal: false
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    // From the moment it is asked to close until it opens again.
    property bool closing: false
    onAboutToShow: closing = false
    onAboutToHide: closing = true

    Overlay.modeless: Item {
        Rectangle {
            objectName: "dialogVeil"
            anchors.fill: parent
            anchors.topMargin: dialog.parent ? dialog.parent.mapToItem(null, 0, 0).y : 0
            color: Qt.rgba(0, 0, 0, 0.6)

            MouseArea {
                anchors.fill: parent
                enabled: !dialog.closing
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onPressed: dialog.close()
                onWheel: wheel => wheel.accepted = true
            }
        }
    }
}
