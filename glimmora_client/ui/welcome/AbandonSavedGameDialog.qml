// The confirmation before the saved game is deleted for good, on the welcome page and the main menu.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Glimmora

ContentDialog {
    id: dialog
    objectName: "abandonDialog"

    anchors.centerIn: parent
    title: qsTr("放弃保存的对局？")
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"

    Label {
        width: 320
        wrapMode: Text.Wrap
        text: qsTr("这局游戏将被删除，无法再继续。")
    }
    footer: DialogButtonBox {
        Button {
            objectName: "keepButton"
            text: qsTr("保留")
            flat: true
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
        Button {
            objectName: "confirmAbandonButton"
            text: qsTr("放弃")
            flat: true
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }
    onAccepted: Providers.savedGameProvider.abandon()
}
