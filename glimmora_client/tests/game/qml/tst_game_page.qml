// The game screen's views over a fixture state: what they draw and that taps reach the page state.
import QtQuick
import QtTest
import Glimmora
import GlimmoraTest

Item {
    id: root
    width: 1100
    height: 700

    Component {
        id: fixtureComponent
        FixtureRepository {}
    }
    Component {
        id: pageComponent
        GamePage {}
    }
    Component {
        id: hudComponent
        GameHUD {}
    }
    Component {
        id: cardComponent
        GlimmoraCardWidget {}
    }

    TestCase {
        name: "GamePage"
        when: windowShown

        // An online page (seatsFromState) takes its seats from the game state, as from a server.
        function openPage(seats, seatsFromState, everyName) {
            const fixture = createTemporaryObject(fixtureComponent, root)
            fixture.deal(seats)
            if (everyName) {
                fixture.nameEverySeat(everyName)
            }
            const page = createTemporaryObject(pageComponent, root, {
                players: seatsFromState ? [] : fixture.seatList(),
                repository: fixture,
                width: root.width,
                height: root.height
            })
            tryVerify(() => page.pageState.hasState)
            waitForRendering(page)
            return { page: page, fixture: fixture }
        }

        // Visible items named `name` below `item`, depth first.
        function shown(item, name) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible) {
                    continue
                }
                if (child.objectName === name) {
                    found.push(child)
                }
                found = found.concat(shown(child, name))
            }
            return found
        }

        function test_loadsFromAFixtureState() {
            const game = openPage(4)
            const hud = findChild(game.page, "currentPlayerName")
            compare(hud.text, "Ada")
            compare(shown(game.page, "tierBlock3").length, 1)
            compare(shown(game.page, "boardCard").length, 12)
            compare(shown(game.page, "nobleTile").length, 5)
            compare(findChild(game.page, "bankCount_red").text, "7")
            compare(findChild(game.page, "bankCount_gold").text, "5")
            const opponents = shown(game.page, "opponentEntry")
            compare(opponents.length, 3)
            compare(findChild(opponents[0], "opponentMark").glyph, Glyphs.smartToy)
            compare(findChild(game.page, "reserveHeading").text, "Reserved (0/3)")
            // Five bonus boxes without gold; six tokens, gold last, each with its count.
            compare(shown(game.page, "localBonus").length, 5)
            const tokens = shown(game.page, "localToken")
            compare(tokens.length, 6)
            compare(tokens[5].gem, "gold")
            verify(findChild(tokens[0], "countBadge").visible)
        }

        function test_aTokenTapUpdatesTheBankBar() {
            const game = openPage(4)
            const red = findChild(game.page, "bankToken_red")
            const label = findChild(game.page, "takeLabel_red")
            const confirm = findChild(game.page, "confirmButton")
            verify(!label.visible)
            verify(!confirm.active)
            mouseClick(red)
            tryVerify(() => label.visible)
            compare(label.text, "Take: 1")
            verify(red.isSelected)
            verify(confirm.active)
            mouseClick(red)
            tryCompare(label, "text", "Take: 2")
            mouseClick(findChild(game.page, "undoButton"))
            tryVerify(() => !label.visible)
            verify(!red.isSelected)
        }

        function test_enterConfirmsAndEscapeUndoes() {
            const game = openPage(2)
            mouseClick(findChild(game.page, "bankToken_blue"))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !findChild(game.page, "takeLabel_blue").visible)
            mouseClick(findChild(game.page, "bankToken_blue"))
            game.page.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(game.fixture, "appliedCount", 1)
        }

        function test_theCardDialogFollowsTheRules() {
            const game = openPage(4)
            game.fixture.showTierCards(2, 2)
            game.fixture.giveLocalPlayer({ "white": 1, "blue": 0 }, 3)
            tryCompare(findChild(game.page, "reserveHeading"), "text", "Reserved (3/3)")
            const block = findChild(game.page, "tierBlock2")
            const cards = shown(block, "boardCard")
            compare(cards.length, 2)

            // fx_t2_0 costs 1 white: affordable; the full hand disables "预留".
            mouseClick(cards[0])
            const dialog = findChild(game.page, "cardDialog")
            tryVerify(() => dialog.opened)
            verify(findChild(dialog, "buyButton").enabled)
            verify(!findChild(dialog, "reserveButton").enabled)
            dialog.close()
            tryVerify(() => !dialog.visible)

            // fx_t2_1 costs 2 blue: not affordable.
            mouseClick(cards[1])
            tryVerify(() => dialog.opened)
            verify(!findChild(dialog, "buyButton").enabled)
            mouseClick(findChild(dialog, "buyButton"))
            compare(game.fixture.appliedCount, 0)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)

            mouseClick(cards[0])
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog, "buyButton"))
            tryCompare(game.fixture, "appliedCount", 1)
            tryVerify(() => !dialog.visible)
        }

        function test_aPressBesideTheCardDialogFadingOutReachesTheBoard() {
            const game = openPage(4)
            game.fixture.showTierCards(2, 2)
            mouseClick(shown(findChild(game.page, "tierBlock2"), "boardCard")[0])
            const dialog = findChild(game.page, "cardDialog")
            tryVerify(() => dialog.opened)
            keyClick(Qt.Key_Escape)
            verify(dialog.visible)
            mouseClick(findChild(game.page, "bankToken_blue"))
            tryVerify(() => findChild(game.page, "takeLabel_blue").visible)
            tryVerify(() => !dialog.visible)
        }

        function test_theLayoutScaleFollowsTheWindowAndKeepsTextReadable() {
            const saved = Qt.size(Sizes.window.width, Sizes.window.height)
            Sizes.window = Qt.size(2560, 1440)
            fuzzyCompare(Sizes.scale, 1440 / 700, 1e-9)
            fuzzyCompare(Sizes.px(80), 80 * 1440 / 700, 1e-9)
            compare(Sizes.font(12), 25)
            // The tighter side decides: the board stays whole in a narrow window.
            Sizes.window = Qt.size(960, 600)
            fuzzyCompare(Sizes.scale, 600 / 700, 1e-9)
            compare(Sizes.font(10), 11)
            compare(Sizes.font(24), 21)
            Sizes.window = Qt.size(3840, 2160)
            fuzzyCompare(Sizes.scale, 2160 / 700, 1e-9)

            // A page opened then takes the scale from its own window, and the board draws by it.
            const game = openPage(4)
            const window = game.page.Window
            tryCompare(Sizes, "window", Qt.size(window.width, window.height))
            fuzzyCompare(shown(game.page, "boardCard")[0].width, Sizes.px(80), 1e-9)
            Sizes.window = saved
        }

        function test_aTierShowsAtMostFourCardsInTwoRows() {
            const game = openPage(4)
            game.fixture.showTierCards(1, 5)
            game.fixture.showTierCards(3, 3)
            // Replaced delegates linger until they are deleted, so wait for the counts.
            tryVerify(() => shown(findChild(game.page, "tierBlock1"), "boardCard").length === 4)
            tryVerify(() => shown(findChild(game.page, "tierBlock3"), "boardCard").length === 3)
            const three = shown(findChild(game.page, "tierBlock3"), "boardCard")
            compare(three[0].y, three[1].y)
            verify(three[2].y > three[0].y)
            // A tier without face-up cards still shows its pile.
            game.fixture.showTierCards(2, 0)
            tryVerify(() => shown(findChild(game.page, "tierBlock2"), "boardCard").length === 0)
            verify(findChild(game.page, "pile2").visible)
        }

        function test_aCardLeavingTheBoardLeavesTheOthersWhereTheyLie() {
            const game = openPage(4)
            game.fixture.showTierCards(2, 4)
            const block = findChild(game.page, "tierBlock2")
            const fixtureCards = () => shown(block, "boardCard").filter(card => card.cardId.startsWith("fx_"))
            tryVerify(() => fixtureCards().length === 4 && shown(block, "boardCard").length === 4)
            const places = {}
            for (const card of shown(block, "boardCard")) {
                places[card.cardId] = Qt.point(card.x, card.y)
            }
            // The last card leaves with no pile to replace it: its slot stays empty.
            game.fixture.showTierCards(2, 3)
            tryVerify(() => shown(block, "boardCard").length === 3)
            for (const card of shown(block, "boardCard")) {
                compare(Qt.point(card.x, card.y), places[card.cardId], card.cardId)
            }
        }

        function test_theOpponentDetailShowsTheCapturedHoldings() {
            const game = openPage(3)
            const entry = shown(game.page, "opponentEntry")[0]
            mouseMove(entry)
            const detail = findChild(game.page, "opponentDetail")
            tryVerify(() => detail.visible)
            compare(findChild(detail, "detailReservedCount").text, "(0/3)")
            verify(findChild(detail, "noReservedCards").visible)
            verify(!findChild(detail, "detailNoblesHeading").visible)
            verify(!findChild(detail, "detailNobleCount").visible)
            compare(entry.border.color, GlimmoraColors.amber)
            mouseMove(game.page, 600, 300)
            tryVerify(() => !detail.visible)
        }

        function test_aClickOnAnOpponentKeepsItsNamedDetailUntilTheNextClick() {
            const game = openPage(3)
            const entry = shown(game.page, "opponentEntry")[0]
            const detail = findChild(game.page, "opponentDetail")
            mouseClick(entry)
            tryVerify(() => detail.visible)
            compare(findChild(detail, "detailName").text, entry.name)
            mouseMove(game.page, 600, 300)
            wait(50)
            verify(detail.visible)
            mouseClick(entry)
            tryVerify(() => !detail.visible)
        }

        function test_thePanelsLabelsEndBeforeTheirChips() {
            const game = openPage(4)
            for (const [label, chip] of [["bonusLabel", "localBonus"], ["tokenLabel", "localToken"]]) {
                const text = findChild(game.page, label)
                const first = shown(game.page, chip)[0]
                const textEnd = text.mapToItem(game.page, text.implicitWidth, 0).x
                verify(textEnd <= first.mapToItem(game.page, 0, 0).x,
                       label + " ends at " + textEnd + ", past its first chip")
            }
        }

        function test_theCountdownRestartsOnlyForANewTurnOrDuration() {
            const hud = createTemporaryObject(hudComponent, root,
                                              { currentPlayerName: "Ada", turnDuration: 30 })
            const text = findChild(hud, "countdownText")
            compare(text.text, "00:30")
            hud.countdown.tick()
            hud.countdown.tick()
            compare(hud.countdown.remainingSeconds, 28)
            hud.isMyTurn = true
            hud.currentPlayerName = "HARD BOT 1"
            compare(hud.countdown.remainingSeconds, 28)
            hud.turnSerial = 2
            compare(text.text, "00:30")
            hud.turnDuration = 0
            compare(text.text, "00:45")
            hud.turnDuration = 11
            compare(text.color, Qt.color("white"))
            hud.countdown.tick()
            compare(text.text, "00:10")
            verify(!Qt.colorEqual(text.color, "white"))
        }

        function test_theCountdownRestartsForTwoPlayersOfTheSameName() {
            const game = openPage(2, true, "Player 1")
            const hud = findChild(game.page, "gameHud")
            compare(findChild(game.page, "currentPlayerName").text, "Player 1")
            hud.countdown.tick()
            hud.countdown.tick()
            verify(hud.countdown.remainingSeconds <= 43)  // its own timer may have ticked too
            game.fixture.passTurn()
            tryCompare(hud.countdown, "remainingSeconds", 45)
            hud.countdown.tick()
            verify(hud.countdown.remainingSeconds < 45)
            game.fixture.passTurn()
            tryCompare(hud.countdown, "remainingSeconds", 45)
            compare(findChild(game.page, "currentPlayerName").text, "Player 1")
        }

        function test_countdownDigitsKeepTheirPlaces() {
            const hud = createTemporaryObject(hudComponent, root, { turnDuration: 11 })
            const digits = findChild(hud, "countdownText")
            const before = digits.implicitWidth
            hud.countdown.tick()  // "00:11" to "00:10": a narrow 1 becomes a wide 0
            compare(digits.implicitWidth, before)
        }

        function test_aStateChangeKeepsTheHoveredOpponentAndItsCapturedDetail() {
            const game = openPage(3)
            const entry = shown(game.page, "opponentEntry")[1]
            mouseMove(entry)
            const detail = findChild(game.page, "opponentDetail")
            tryVerify(() => detail.visible)
            compare(findChild(entry, "opponentScore").text, "0 pts")
            game.fixture.scoreSeat(2, 7)
            // The same entry, updated in place, still under the pointer; the detail as captured.
            tryCompare(findChild(entry, "opponentScore"), "text", "7 pts")
            verify(shown(game.page, "opponentEntry")[1] === entry)
            verify(detail.visible)
            compare(detail.holdings.score, 0)
            compare(entry.border.color, GlimmoraColors.amber)
            mouseMove(game.page, 600, 300)
            tryVerify(() => !detail.visible)
        }

        function test_theHoveredCardLeavesWithItsCard() {
            const game = openPage(4)
            game.fixture.showTierCards(2, 3)
            const block = findChild(game.page, "tierBlock2")
            tryVerify(() => shown(block, "boardCard").length === 3)
            const cards = shown(block, "boardCard")
            mouseMove(cards[1])
            tryCompare(game.page.pageState.pointer, "hoveredCardId", "fx_t2_1")
            verify(cards[1].hovered)
            verify(!cards[0].hovered)
            // The hovered card is bought by another player: it and its enlargement go, its
            // neighbours stay as they were.
            game.fixture.showTierCards(2, 1)
            tryCompare(game.page.pageState.pointer, "hoveredCardId", "")
            tryVerify(() => shown(block, "boardCard").length === 1)
            verify(shown(block, "boardCard")[0] === cards[0])
        }

        function test_effectsOffKeepsAHoveredCardAtItsSize() {
            Providers.visualSettingsProvider.toggle(false)
            const card = createTemporaryObject(cardComponent, root, { forceHover: true })
            const face = findChild(card, "cardFace")
            compare(face.scale, 1)
            Providers.visualSettingsProvider.toggle(true)
            tryCompare(face, "scale", 1.6)
            card.isAffordable = true
            tryVerify(() => Qt.colorEqual(findChild(card, "cardFrame").border.color, "#4CAF50"))
        }
    }
}
