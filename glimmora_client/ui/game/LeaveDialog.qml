// Asks before the player leaves a game: a local game is kept and offered again on the welcome
// page; an online seat stays held while its player is away. It asks the same before the window
// closes on an online game (`quitting`). Dark in both themes, like the table under it, and sized
// with it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Glimmora

ContentDialog {
    id: dialog
    objectName: "leaveDialog"

    property bool online: false
    property bool quitting: false

    anchors.centerIn: Overlay.overlay
    width: Sizes.px(440)
    padding: Sizes.px(24)
    font.pixelSize: Sizes.font(15)
    title: quitting ? qsTr("退出游戏？") : qsTr("离开对局？")
    Material.theme: Material.Dark
    Material.accent: GlimmoraColors.amber

    background: Rectangle {
        radius: Sizes.px(16)
        color: Qt.rgba(0.07, 0.07, 0.1, 0.97)
        border.color: Qt.rgba(1, 0.76, 0.03, 0.6)
        border.width: 1.5
    }
    header: Label {
        text: dialog.title
        padding: Sizes.px(24)
        bottomPadding: 0
        color: GlimmoraColors.amber
        font.pixelSize: Sizes.font(19)
        font.bold: true
    }

    Label {
        objectName: "leaveExplanation"
        width: dialog.availableWidth
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.85)
        text: dialog.online ? qsTr("你的座位会保留一段时间，可以回来继续。")
                            : qsTr("对局已保存，可在欢迎页继续。")
    }
    footer: DialogButtonBox {
        background: null
        padding: Sizes.px(12)
        Button {
            objectName: "stayButton"
            text: qsTr("留下")
            flat: true
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
        Button {
            objectName: "confirmLeaveButton"
            text: dialog.quitting ? qsTr("退出") : qsTr("离开")
            flat: true
            highlighted: true
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }
}
