// An opponent's holdings as they were when the pointer came to rest on the opponent: score,
// nobles, reserved cards (face up, but the back of its tier for a card reserved unseen from a
// pile), bonuses and tokens.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Glimmora

Rectangle {
    id: detail
    objectName: "opponentDetail"

    // The holdings map captured by the page state.
    property var holdings: ({})

    readonly property int nobleCount: holdings.nobleCount || 0
    readonly property int reservedCount: holdings.reservedCount || 0

    width: Sizes.px(500)
    height: content.implicitHeight + Sizes.px(32)
    radius: Sizes.px(12)
    color: Qt.rgba(0.05, 0.05, 0.08, 0.96)
    border.color: GlimmoraColors.amber
    border.width: 2

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Sizes.px(16)
        spacing: Sizes.px(8)

        RowLayout {
            Layout.fillWidth: true
            spacing: Sizes.px(16)
            Text {
                objectName: "detailName"
                Layout.fillWidth: true
                text: detail.holdings.name || ""
                elide: Text.ElideRight
                color: "white"
                font.family: TextFaces.reading
                font.pixelSize: Sizes.font(20)
                font.bold: true
            }
            Text {
                objectName: "detailScore"
                text: qsTr("Score: %1").arg(detail.holdings.score || 0)
                color: GlimmoraColors.amber
                font.pixelSize: Sizes.font(20)
                font.bold: true
            }
            Row {
                objectName: "detailNobleCount"
                visible: detail.nobleCount > 0
                spacing: Sizes.px(4)
                MaterialIcon {
                    glyph: Glyphs.emojiEvents
                    size: Sizes.px(20)
                    color: "#AB47BC"
                }
                Text {
                    text: detail.nobleCount
                    color: "#CE93D8"
                    font.pixelSize: Sizes.font(16)
                    font.bold: true
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.2)
        }
        Text {
            objectName: "detailNoblesHeading"
            visible: detail.nobleCount > 0
            text: qsTr("Nobles:")
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: Sizes.font(13)
        }
        Flow {
            Layout.fillWidth: true
            visible: detail.nobleCount > 0
            spacing: Sizes.px(6)
            Repeater {
                model: detail.holdings.nobles || []
                delegate: Rectangle {
                    id: nobleTile
                    required property var modelData
                    width: Sizes.px(50)
                    height: Sizes.px(50)
                    radius: Sizes.px(6)
                    color: "#3E2723"
                    border.color: GlimmoraColors.amber
                    clip: true
                    Image {
                        anchors.fill: parent
                        anchors.margins: Sizes.px(1)
                        source: nobleTile.modelData.picture
                        sourceSize.width: Sizes.px(100)
                        sourceSize.height: Sizes.px(100)
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
        }
        RowLayout {
            spacing: Sizes.px(6)
            Text {
                text: qsTr("Reserved Cards:")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: Sizes.font(13)
            }
            Text {
                objectName: "detailReservedCount"
                text: "(" + detail.reservedCount + "/3)"
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: Sizes.font(13)
            }
        }
        Row {
            visible: detail.reservedCount > 0
            spacing: Sizes.px(10)
            Repeater {
                model: detail.holdings.reserved || []
                delegate: GlimmoraCardWidget {
                    required property var modelData
                    points: modelData.points
                    bonusGem: modelData.bonusGem
                    cost: modelData.cost
                    picture: modelData.picture
                    hidden: modelData.hidden
                    tier: modelData.tier
                    isReserved: true
                }
            }
        }
        Text {
            objectName: "noReservedCards"
            visible: detail.reservedCount === 0
            text: qsTr("No Reserved Cards")
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: Sizes.font(13)
            font.italic: true
        }
        Text {
            text: qsTr("Resources:")
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: Sizes.font(13)
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.2)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Sizes.px(4)
            Repeater {
                model: GemPalette.allGems
                delegate: Column {
                    id: resource
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: Sizes.px(8)
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Sizes.px(30)
                        height: Sizes.px(30)
                        BonusBox {
                            visible: resource.modelData !== "gold"
                            gem: resource.modelData
                            count: resource.modelData !== "gold" && detail.holdings.bonuses
                                   ? detail.holdings.bonuses[resource.index].count : 0
                        }
                    }
                    GemToken {
                        anchors.horizontalCenter: parent.horizontalCenter
                        gem: resource.modelData
                        size: Sizes.px(40)
                        count: detail.holdings.gems ? detail.holdings.gems[resource.index].count : 0
                        tappable: false
                    }
                }
            }
        }
    }
}
