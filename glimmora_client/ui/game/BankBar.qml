// The bank under the board: each token with its count and, while chosen, "拿取: {n}"; then the
// confirm and undo buttons.
import QtQuick
import QtQuick.Layouts
import Glimmora

Item {
    id: bankBar

    property GamePageState pageState

    implicitHeight: 104

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Repeater {
            model: bankBar.pageState ? bankBar.pageState.bank : []
            delegate: Item {
                required property var modelData
                readonly property int chosen: bankBar.pageState.selectedGems[modelData.gem] || 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    spacing: 3

                    GemToken {
                        objectName: "bankToken_" + modelData.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        gem: modelData.gem
                        size: 50
                        isSelected: chosen > 0
                        onTapped: bankBar.pageState.takeGem(modelData.gem)
                    }
                    Text {
                        objectName: "takeLabel_" + modelData.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: chosen > 0
                        text: "拿取: " + chosen
                        color: GlimmoraColors.amber
                        font.pixelSize: 11
                        font.bold: true
                    }
                    Text {
                        objectName: "bankCount_" + modelData.gem
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.count
                        color: "white"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 12

            RoundIconButton {
                objectName: "confirmButton"
                glyph: Glyphs.check
                active: bankBar.pageState !== null && bankBar.pageState.canConfirm
                activeColour: "#43A047"
                onClicked: bankBar.pageState.onConfirm()
            }
            RoundIconButton {
                objectName: "undoButton"
                glyph: Glyphs.undo
                active: true
                glow: false
                activeColour: "#616161"
                onClicked: bankBar.pageState.onUndo()
            }
        }
    }
}
