// A button of the turn header: one white mark, its name as a tool tip and for screen readers.
import QtQuick
import QtQuick.Controls
import Glimmora

ToolButton {
    id: button

    property string glyph
    property string label

    Accessible.name: label
    ToolTip.visible: hovered && label !== ""
    ToolTip.text: label
    ToolTip.delay: 500
    focusPolicy: Qt.NoFocus
    contentItem: MaterialIcon {
        glyph: button.glyph
        size: Sizes.px(24)
        color: button.enabled ? "white" : Qt.rgba(1, 1, 1, 0.35)
    }
}
