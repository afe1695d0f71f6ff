// One turn in the game log: the round and the player, then what they did, drawn with the game's
// own tokens and cards: the tokens taken, the card bought and what it cost, the card reserved
// (with the gold that came with it), a pass; a noble's visit and the end of the game ride along.
import QtQuick
import Glimmora

Rectangle {
    id: entry

    required property string entryId
    required property int round
    required property string playerName
    required property bool isLocal
    required property string kind
    // Told by the game itself, not a seat's move: the game resumed, moves taken back.
    readonly property bool told: kind === "resumed" || kind === "takenBack"
    required property var gems
    required property var card
    required property int blindTier
    required property bool gold
    required property var noble
    required property bool finished
    required property bool locked

    readonly property bool hasNoble: noble !== undefined && noble.id !== undefined

    implicitHeight: lines.implicitHeight + Sizes.px(12)
    radius: Sizes.px(6)
    color: isLocal ? Qt.rgba(0.26, 0.63, 0.28, 0.16) : Qt.rgba(1, 1, 1, 0.05)
    border.color: isLocal ? Qt.rgba(0.4, 0.73, 0.42, 0.45) : "transparent"

    Column {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Sizes.px(6)
        anchors.rightMargin: Sizes.px(6)
        spacing: Sizes.px(4)

        Row {
            width: parent.width
            spacing: Sizes.px(6)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: roundText.implicitWidth + Sizes.px(8)
                height: Sizes.px(16)
                radius: Sizes.px(8)
                color: Qt.rgba(1, 0.76, 0.03, 0.18)
                Text {
                    id: roundText
                    objectName: "logRound"
                    anchors.centerIn: parent
                    //: The round a move was played in, in the game log.
                    text: qsTr("R%1").arg(entry.round)
                    color: GlimmoraColors.amber
                    font.pixelSize: Sizes.font(10)
                    font.bold: true
                }
            }
            Text {
                objectName: "logPlayer"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: entry.kind === "resumed" ? qsTr("The game resumed")
                    : entry.kind === "takenBack" ? qsTr("悔棋：对局回到你的上一回合")
                    : entry.playerName
                color: entry.told ? Qt.rgba(1, 1, 1, 0.6) : entry.isLocal ? "#81C784" : "white"
                font.pixelSize: Sizes.font(12)
                font.bold: !entry.told
                font.italic: entry.told
                font.family: TextFaces.reading
                elide: Text.ElideRight
            }
        }

        Flow {
            width: parent.width
            spacing: Sizes.px(5)
            visible: !entry.told

            Text {
                objectName: "logAction"
                height: Sizes.px(38)
                verticalAlignment: Text.AlignVCenter
                text: entry.kind === "take" ? qsTr("took")
                    : entry.kind === "buy" ? qsTr("bought")
                    : entry.kind === "reserve" ? (entry.blindTier > 0
                                                  ? qsTr("reserved a tier %1 card from the pile").arg(entry.blindTier)
                                                  : qsTr("reserved"))
                    : qsTr("passed")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: Sizes.font(11)
            }
            CardThumb {
                visible: entry.kind === "buy" || entry.kind === "reserve"
                card: entry.card
                blindTier: entry.blindTier
            }
            Text {
                height: Sizes.px(38)
                verticalAlignment: Text.AlignVCenter
                visible: entry.kind === "buy"
                text: entry.gems.length > 0 ? qsTr("for") : qsTr("for free")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: Sizes.font(11)
            }
            Repeater {
                model: entry.kind === "take" || entry.kind === "buy" ? entry.gems : []
                GemChip {
                    required property var modelData
                    height: Sizes.px(38)
                    gem: modelData.gem
                    count: modelData.count
                }
            }
            GemChip {
                height: Sizes.px(38)
                visible: entry.kind === "reserve" && entry.gold
                gem: "gold"
            }
            Row {
                visible: entry.hasNoble
                height: Sizes.px(38)
                spacing: Sizes.px(4)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //: A noble came to the player in the same turn.
                    text: qsTr("+ noble")
                    color: "#CE93D8"
                    font.pixelSize: Sizes.font(11)
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Sizes.px(30)
                    height: Sizes.px(30)
                    radius: Sizes.px(4)
                    color: "#3E2723"
                    border.color: "#CE93D8"
                    clip: true
                    Image {
                        anchors.fill: parent
                        anchors.margins: Sizes.px(1)
                        source: entry.hasNoble ? entry.noble.picture : ""
                        sourceSize: Qt.size(width, height) // qmllint disable type
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
        }
        Text {
            objectName: "logFinished"
            visible: entry.finished
            text: entry.locked ? qsTr("No one can move: the game ends") : qsTr("The game is over")
            color: GlimmoraColors.amber
            font.pixelSize: Sizes.font(11)
            font.bold: true
        }
    }
}
