// How to play: the four choices of a turn, the token rules, gold and reserving, bonuses as
// discounts, nobles, and how the game ends and who wins, each beside the game's own tokens, cards
// and nobles. Opened from the welcome page, the main menu and the game screen (F1).
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "rulesPage"

    Material.theme: Material.Dark
    Material.foreground: "white"

    background: Rectangle { color: GlimmoraColors.blueGrey }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent
            spacing: 8

            ToolButton {
                objectName: "backButton"
                contentItem: MaterialIcon {
                    glyph: Glyphs.arrowBack
                    color: "white"
                }
                onClicked: page.StackView.view.pop()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("How to Play")
                color: "white"
                font.pixelSize: 20
            }
        }
    }

    Keys.onEscapePressed: page.StackView.view.pop()
    Component.onCompleted: forceActiveFocus()

    Flickable {
        id: scroller
        objectName: "rulesScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: Math.min(scroller.width - 48, 820)
            x: (scroller.width - width) / 2
            y: 8
            spacing: 16

            RuleSection {
                width: column.width
                title: qsTr("The goal")
                body: qsTr("Collect gem tokens, use them to buy development cards, and win the "
                           + "favour of nobles. Cards and nobles bring prestige points: the first "
                           + "to reach <b>15 points</b> ends the game.")

                illustration: Row {
                    spacing: 8

                    MaterialIcon {
                        glyph: Glyphs.emojiEvents
                        size: 56
                        color: GlimmoraColors.amber
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("Your turn: one of four things")
                body: qsTr("<b>1.</b> Take three tokens of three different colours.<br>"
                           + "<b>2.</b> Take two tokens of one colour, only from a pile that "
                           + "holds four or more.<br>"
                           + "<b>3.</b> Reserve a card from the board and take a gold token.<br>"
                           + "<b>4.</b> Buy a card from the board or from your reserved cards.<br>"
                           + "Choose tokens in the bank and confirm with ✓; click a card to buy "
                           + "or reserve it.")

                illustration: Row {
                    spacing: 8

                    Repeater {
                        model: ["red", "green", "blue"]
                        GemToken {
                            required property string modelData
                            anchors.verticalCenter: parent.verticalCenter
                            gem: modelData
                            size: 40
                            tappable: false
                        }
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("Tokens")
                body: qsTr("A pair of one colour can only be taken from a pile of four or more "
                           + "tokens, and never gold. A take may not leave you with more than "
                           + "<b>ten tokens</b>. The gold that comes with a reserved card is given "
                           + "even past ten; with more than ten you can take no tokens until you "
                           + "spend some on a card.")

                illustration: Row {
                    spacing: 8

                    GemToken {
                        anchors.verticalCenter: parent.verticalCenter
                        gem: "blue"
                        size: 40
                        count: 2
                        tappable: false
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "≤ 10"
                        color: "white"
                        font.pixelSize: 20
                        font.bold: true
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("Gold and reserving")
                body: qsTr("Gold is a wildcard: it pays for a token of any colour. The only way "
                           + "to get gold is to reserve a card: it goes to your hand, where only "
                           + "you can buy it later, and a gold token comes with it while the bank "
                           + "has one. You may hold at most <b>three reserved cards</b>.")

                illustration: Row {
                    spacing: 8

                    GlimmoraCardWidget {
                        anchors.verticalCenter: parent.verticalCenter
                        points: 2
                        bonusGem: "red"
                        cost: [{ gem: "white", count: 3 }, { gem: "red", count: 5 }]
                        picture: "qrc:/assets/images/cards/level2_1.png"
                        isReserved: true
                    }
                    GemToken {
                        anchors.verticalCenter: parent.verticalCenter
                        gem: "gold"
                        size: 40
                        tappable: false
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("Bonuses are discounts")
                body: qsTr("Every card you own gives a permanent bonus of the colour in its "
                           + "corner: each bonus pays one token of that colour for every later "
                           + "purchase. Cards bought with bonuses can cost no tokens at all. A "
                           + "card you can pay for now has a green frame.")

                illustration: Row {
                    spacing: 8

                    GlimmoraCardWidget {
                        anchors.verticalCenter: parent.verticalCenter
                        points: 0
                        bonusGem: "green"
                        cost: [{ gem: "blue", count: 1 }, { gem: "red", count: 2 }]
                        picture: "qrc:/assets/images/cards/level1_2.png"
                        isAffordable: true
                    }
                    Repeater {
                        model: ["green", "blue"]
                        BonusBox {
                            required property string modelData
                            anchors.verticalCenter: parent.verticalCenter
                            gem: modelData
                            count: 2
                        }
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("Nobles")
                body: qsTr("A noble asks for bonuses, not tokens. At the end of your turn, when "
                           + "your bonuses meet a noble's demand, the noble visits you and brings "
                           + "its points; at most one noble visits in one turn.")

                illustration: Row {
                    spacing: 8

                    NobleCard {
                        anchors.verticalCenter: parent.verticalCenter
                        points: 3
                        requirements: [{ gem: "white", count: 4 }, { gem: "black", count: 4 }]
                        picture: "qrc:/assets/images/nobles/n_3.png"
                    }
                }
            }

            RuleSection {
                width: column.width
                title: qsTr("The end and the winner")
                body: qsTr("When a player reaches 15 points the round is played to its end, so "
                           + "that everyone has had the same number of turns. Then the player with "
                           + "the most points wins; on a tie, the one who bought fewer cards. A "
                           + "turn that runs out of time passes.")

                illustration: Row {
                    spacing: 8

                    MaterialIcon {
                        glyph: Glyphs.timer
                        size: 44
                        color: "white"
                    }
                }
            }

            KeysSection {
                objectName: "keysSection"
                width: column.width
            }
        }
    }
}
