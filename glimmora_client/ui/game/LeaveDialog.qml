// Asks before the player leaves a game: a local game is kept and offered again on the welcome
// page; an online seat stays held while its player is away. It asks the same before the window
// closes on an online game (`quitting`).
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
    title: quitting ? qsTr("退出 Glimmora？") : qsTr("离开对局？")
    Material.background: GlimmoraColors.darkSurface

    Label {
        objectName: "leaveExplanation"
        width: Math.min(Sizes.px(360), dialog.parent ? dialog.parent.width - Sizes.px(96) : 360)
        wrapMode: Text.Wrap
        text: dialog.online ? qsTr("你的座位会保留一段时间，可以回来继续。")
                            : qsTr("对局已保存，可在欢迎页继续。")
    }
    footer: DialogButtonBox {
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
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }
}
