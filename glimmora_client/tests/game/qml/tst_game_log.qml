// The game log and the last move lit, in a local game the page plays itself: the local player's
// moves are chosen through the page, the bot's come from the real bot after a short pause.
import QtQuick
import QtTest
import Glimmora

Item {
    id: root
    width: 1100
    height: 700

    Component {
        id: pageComponent
        GamePage {}
    }

    TestCase {
        name: "GameLog"
        when: windowShown

        function openLocalGame() {
            const page = createTemporaryObject(pageComponent, root, {
                players: [
                    { uuid: "human-uuid", name: "Ada", avatarId: "1", isBot: false },
                    { uuid: "bot_0", name: "EASY BOT 1", avatarId: "2", isBot: true }
                ],
                botPauseMs: 1,
                width: root.width,
                height: root.height
            })
            tryVerify(() => page.pageState.hasState)
            tryVerify(() => page.pageState.board.isMyTurn)
            return page
        }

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

        // Three colours from piles that hold some; a reserve once three takes filled the hand.
        function playLocalTurn(page, turn) {
            const state = page.pageState.selection
            if (turn < 3) {
                for (const gem of ["white", "blue", "green", "red", "black"]) {
                    if (Object.keys(state.selectedGems).length < 3
                            && Number(findChild(page, "bankCount_" + gem).text) > 0) {
                        state.takeGem(gem)
                    }
                }
                state.confirm()
            } else {
                state.tapCard(shown(page, "boardCard")[0].cardId)
                state.chooseDialogCard(true)
            }
        }

        function test_aPileOffersItsUnseenTopCardAndTheLogTellsItsTier() {
            const page = openLocalGame()
            // Laid out first: the tiers stand on one another until the row places them.
            waitForRendering(page)
            mouseClick(findChild(page, "pile3"))
            const dialog = findChild(page, "cardDialog")
            tryVerify(() => dialog.opened)
            verify(!findChild(dialog, "buyButton").visible)
            const reserve = findChild(dialog, "reserveButton")
            compare(reserve.text, "Reserve from the pile")
            verify(reserve.enabled)
            mouseClick(reserve)
            tryVerify(() => shown(page, "logAction").some(
                          action => action.text === "reserved a tier 3 card from the pile"), 10000)
            tryCompare(findChild(page, "reserveHeading"), "text", "Reserved (1/3)")
        }

        function test_aBotsMoveIsLoggedByNameAndLightsItsPanelAndTheHeaderCountsRounds() {
            const page = openLocalGame()
            const roundText = findChild(page, "roundText")
            const log = findChild(page, "logView")
            compare(roundText.text, "ROUND 1")
            compare(log.count, 0)

            for (let turn = 0; turn < 5; ++turn) {
                compare(roundText.text, "ROUND " + (turn + 1))
                playLocalTurn(page, turn)
                // The bot's pause and search, then the turn is the local player's again.
                tryVerify(() => log.count === 2 * turn + 2, 10000)
                tryVerify(() => page.pageState.board.isMyTurn && !page.pageState.isProcessing, 10000)

                // Newest first: the bot's turn, then the local player's.
                const entries = shown(log, "logEntry").sort((a, b) => a.y - b.y)
                compare(findChild(entries[0], "logPlayer").text, "EASY BOT 1")
                compare(findChild(entries[0], "logRound").text, "R" + (turn + 1))
                verify(!entries[0].isLocal)
                compare(findChild(entries[1], "logPlayer").text, "Ada")
                verify(entries[1].isLocal)
                compare(findChild(entries[1], "logAction").text, turn < 3 ? "took" : "reserved")

                // The bot's panel is lit; the page's own move lit nothing of its own.
                compare(page.pageState.log.lastMove.playerId, "bot_0")
                const glow = findChild(shown(page, "opponentEntry")[0], "opponentGlow")
                verify(glow.lit)
                tryVerify(() => glow.opacity > 0)
            }
            tryCompare(roundText, "text", "ROUND 6")
            // The log keeps the whole game.
            compare(log.count, 10)

            // L folds the log and unfolds it again.
            page.forceActiveFocus()
            keyClick(Qt.Key_L)
            verify(!log.visible)
            keyClick(Qt.Key_L)
            verify(log.visible)
        }

        function test_withEffectsOffTheLastMoveStaysMarkedUntilTheNextMove() {
            Providers.visualSettingsProvider.toggle(false)
            const page = openLocalGame()
            playLocalTurn(page, 0)
            tryVerify(() => page.pageState.board.isMyTurn && !page.pageState.isProcessing
                      && page.pageState.log.lastMove.playerId === "bot_0", 10000)
            const glow = findChild(shown(page, "opponentEntry")[0], "opponentGlow")
            compare(glow.opacity, 0.85)
            wait(1500)
            compare(glow.opacity, 0.85)
            // The local player's move is the next move: the mark goes out (and the bot waits).
            page.botPauseMs = 5000
            playLocalTurn(page, 1)
            tryCompare(glow, "opacity", 0)
            Providers.visualSettingsProvider.toggle(true)
        }
    }
}
