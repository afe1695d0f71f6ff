// The local player's strip along the bottom: score, bonuses, tokens and reserved cards.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: panel

    property GameViewModels board
    property GameSelection selection
    property GameHint hint
    property GameFocus keyFocus

    readonly property int reservedCount: board ? board.localReserved.count : 0

    implicitHeight: Sizes.px(132)
    color: Qt.rgba(0.05, 0.05, 0.08, 0.92)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Sizes.px(18)
        anchors.rightMargin: Sizes.px(18)
        anchors.topMargin: Sizes.px(8)
        anchors.bottomMargin: Sizes.px(8)
        spacing: Sizes.px(18)

        Column {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: Sizes.px(64)
            spacing: Sizes.px(2)
            Text {
                objectName: "localScore"
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.board ? panel.board.localScore : 0
                color: GlimmoraColors.amber
                font.pixelSize: Sizes.font(40)
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("分数")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Sizes.font(13)
            }
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.board !== null && panel.board.localNobleCount > 0
                glyph: Glyphs.emojiEvents
                size: Sizes.px(20)
                color: "#AB47BC"
            }
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Qt.rgba(1, 1, 1, 0.15)
        }
        // The labels share a column as wide as the longer of them, in whatever language.
        GridLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            columns: 2
            columnSpacing: Sizes.px(12)
            rowSpacing: Sizes.px(8)

            Text {
                objectName: "bonusLabel"
                text: qsTr("红利")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Sizes.font(13)
            }
            RowLayout {
                objectName: "bonusRow"
                spacing: Sizes.px(10)
                Repeater {
                    model: panel.board ? panel.board.localBonuses : null
                    delegate: BonusBox {
                        required gem
                        required count
                        objectName: "localBonus"
                        size: Sizes.px(30)
                    }
                }
            }
            Text {
                objectName: "tokenLabel"
                text: qsTr("筹码")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Sizes.font(13)
            }
            RowLayout {
                objectName: "tokenRow"
                spacing: Sizes.px(14)
                Repeater {
                    model: panel.board ? panel.board.localGems : null
                    delegate: GemToken {
                        required gem
                        required count
                        objectName: "localToken"
                        size: Sizes.px(32)
                        tappable: false
                    }
                }
            }
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Qt.rgba(1, 1, 1, 0.15)
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.preferredWidth: 3 * Sizes.px(86)
            spacing: Sizes.px(4)

            Text {
                objectName: "reserveHeading"
                text: qsTr("预留 (%1/3)").arg(panel.reservedCount)
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Sizes.font(13)
            }
            Row {
                id: slots
                Layout.fillHeight: true
                spacing: Sizes.px(6)
                // Each card in a slot of width : height 0.7, scaled to the strip's height.
                readonly property real slotHeight: height
                readonly property real slotWidth: height * 0.7

                Repeater {
                    model: panel.board ? panel.board.localReserved : null
                    delegate: Item {
                        id: slot
                        required property string cardId
                        required property int points
                        required property string bonusGem
                        required property var cost
                        required property string picture
                        required property bool affordable
                        width: slots.slotWidth
                        height: slots.slotHeight

                        GlimmoraCardWidget {
                            objectName: "reservedCard"
                            anchors.centerIn: parent
                            scale: Math.min(parent.width / Sizes.px(80), parent.height / Sizes.px(110))
                            points: slot.points
                            bonusGem: slot.bonusGem
                            cost: slot.cost
                            picture: slot.picture
                            isAffordable: slot.affordable
                            isReserved: true
                            tappable: true
                            onTapped: panel.selection.tapCard(slot.cardId)
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("预留卡：%1 分，%2 加成").arg(slot.points).arg(GemPalette.label(slot.bonusGem))

                            FocusMark {
                                objectName: "reservedCardFocus"
                                shown: panel.keyFocus !== null && panel.keyFocus.current === "reserved:" + slot.cardId
                            }
                            HintGlow {
                                objectName: "reservedCardHint"
                                lit: panel.hint !== null
                                     && (panel.hint.move.cardIds || []).indexOf(slot.cardId) >= 0
                            }
                        }
                    }
                }
            }
        }
    }
}
