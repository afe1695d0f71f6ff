// The screens around a game: the bot setup dialog of the welcome page, the victory screen's ways
// on, the main menu and the leaderboard.
import QtQuick
import QtQuick.Controls
import QtTest
import Glimmora

// TestCase itself is never visible, so the screens are made inside the visible root item.
Item {
    id: root
    width: 1100
    height: 700

    Component {
        id: stackComponent
        StackView {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: welcomeComponent
        WelcomePage {}
    }
    Component {
        id: victoryComponent
        VictoryPage {}
    }
    Component {
        id: menuComponent
        MainMenuPage {}
    }
    Component {
        id: leaderboardComponent
        LeaderboardPage {}
    }

    TestCase {
        id: testCase
        name: "AroundTheGame"
        when: windowShown

        function openStack(first, properties) {
            const stack = createTemporaryObject(stackComponent, root)
            stack.push(first, properties || {}, StackView.Immediate)
            tryCompare(stack, "busy", false)
            return stack
        }

        function openDialog(welcome) {
            mouseClick(findChild(welcome, "singlePlayerButton"))
            let dialog = null
            tryVerify(() => (dialog = findChild(welcome, "botSetupDialog")) !== null && dialog.opened)
            return dialog
        }

        // A popup's own children are not searched through the popup itself.
        function inDialog(dialog, name) {
            return findChild(dialog.contentItem, name) || findChild(dialog.footer, name)
        }

        function init() {
            Providers.identityServiceProvider.setIdentity("Tester", "avatar_1")
        }

        function test_botSetupCancelOrDismissStartsNothingAndKeepsTheLastStart() {
            const stack = openStack(welcomeComponent)
            const welcome = stack.currentItem
            const games = createTemporaryQmlObject(
                "import QtTest; SignalSpy { signalName: 'gameRequested' }", testCase)
            games.target = welcome.pageState
            const remembered = Providers.gameSetupProvider

            let dialog = openDialog(welcome)
            compare(dialog.title, "Local Game Setup")
            compare(dialog.people, remembered.people)
            compare(dialog.bots, remembered.bots)
            mouseClick(inDialog(dialog, "peopleChip1"))
            mouseClick(inDialog(dialog, "botCountChip3"))
            mouseClick(inDialog(dialog, "botCountChip3"))
            compare(dialog.bots, 3, "the selected chip stays selected")
            verify(inDialog(dialog, "botCountChip3").selected)
            verify(!inDialog(dialog, "botCountChip1").selected)
            verify(!inDialog(dialog, "botCountChip0").enabled, "one person needs a bot")
            const box = inDialog(dialog, "difficultyBox2")
            box.currentIndex = 3
            box.activated(3)
            compare(dialog.difficulties[2], "expert")
            compare(box.displayText, "Expert")
            mouseClick(inDialog(dialog, "peopleChip3"))
            compare(dialog.bots, 1, "four seats at most: the bots make room")
            mouseClick(inDialog(dialog, "cancelButton"))
            tryVerify(() => findChild(welcome, "botSetupDialog") === null)

            dialog = openDialog(welcome)
            compare(dialog.people, remembered.people, "a cancelled setup is not remembered")
            compare(dialog.bots, remembered.bots)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(welcome, "botSetupDialog") === null)

            dialog = openDialog(welcome)
            mouseClick(welcome, 10, welcome.height - 10)  // outside the dialog
            tryVerify(() => findChild(welcome, "botSetupDialog") === null)

            compare(games.count, 0)
            compare(stack.depth, 1)
            compare(stack.currentItem, welcome)
        }

        function test_startOpensTheGameWithTheChosenBotsAndRemembersThem() {
            const stack = openStack(welcomeComponent)
            const welcome = stack.currentItem
            findChild(welcome, "nicknameField").text = "  "
            let dialog = openDialog(welcome)
            mouseClick(inDialog(dialog, "peopleChip1"))
            mouseClick(inDialog(dialog, "botCountChip2"))
            dialog.difficulties = ["easy", "hard", "standard"]
            mouseClick(inDialog(dialog, "startButton"))

            tryCompare(stack, "depth", 2)
            const game = stack.currentItem
            compare(game.objectName, "gamePage")
            compare(game.players.length, 3)
            compare(game.players[0].name, "  ")
            compare(game.players[0].uuid, Providers.identityProvider.uuid)
            compare(game.players[1].name, "EASY BOT 1")
            compare(game.players[2].name, "HARD BOT 2")
            compare(Providers.identityProvider.name, "  ")
            compare(Providers.identityProvider.avatarId, "avatar_1")

            stack.pop(StackView.Immediate)
            // The dialog of the start is gone once its closing ends.
            tryVerify(() => findChild(welcome, "botSetupDialog") === null)
            dialog = openDialog(welcome)
            compare(dialog.bots, 2, "the next setup opens on the last start's choices")
            compare(dialog.difficulties[1], "hard")
            mouseClick(inDialog(dialog, "cancelButton"))
        }

        function test_peopleAtOneScreenNeedNamesOfTheirOwn() {
            const stack = openStack(welcomeComponent)
            const welcome = stack.currentItem
            findChild(welcome, "nicknameField").text = "Ada"
            const dialog = openDialog(welcome)
            mouseClick(inDialog(dialog, "peopleChip2"))
            mouseClick(inDialog(dialog, "botCountChip0"))
            compare(inDialog(dialog, "firstPlayerName").text, "Ada")
            const field = inDialog(dialog, "nameField0")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("A")
            keyClick("d")
            keyClick("a")
            mouseClick(inDialog(dialog, "startButton"))
            compare(inDialog(dialog, "setupProblem").text, "Two players cannot both be called Ada")
            verify(dialog.opened, "a refused setup keeps the dialog open")
            compare(stack.depth, 1)

            field.forceActiveFocus()
            field.cursorPosition = field.length
            keyClick("2")
            mouseClick(inDialog(dialog, "startButton"))
            tryCompare(stack, "depth", 2)
            const game = stack.currentItem
            compare(game.players.length, 2)
            compare(game.players[1].name, "Ada2")
            verify(!game.players[1].isBot)
            stack.pop(StackView.Immediate)
        }

        function test_victoryOffersPlayAgainOnlyAfterALocalGame_data() {
            return [
                { tag: "local", replay: [{ uuid: "u", name: "Ada", avatarId: "1", isBot: false }],
                  text: "PLAY AGAIN", glyph: Glyphs.refresh },
                { tag: "online", replay: null, text: "RETURN TO ROOM", glyph: Glyphs.meetingRoom }
            ]
        }

        // An online game's ids are not names: the screen shows only the names.
        readonly property var finalStandings: [
            { rank: 1, playerId: "9b1c-uuid", name: "HARD BOT 1", points: 17, cards: 12, nobles: 1, isLocal: false },
            { rank: 2, playerId: "u", name: "Ada", points: 15, cards: 11, nobles: 2, isLocal: true }
        ]

        function test_victoryOffersPlayAgainOnlyAfterALocalGame(data) {
            const stack = openStack(victoryComponent,
                                    { standings: finalStandings, replayPlayers: data.replay })
            const victory = stack.currentItem
            compare(findChild(victory, "mainActionButton").text, data.text)
            compare(findChild(victory, "mainActionGlyph").glyph, data.glyph)
            compare(findChild(victory, "winnerName").text, "HARD BOT 1")
            compare(findChild(victory, "winnerScore").text, "17 Points")
            compare(findChild(findChild(victory, "standing_u"), "standingName").text, "Ada")
            verify(findChild(victory, "standing_9b1c-uuid") !== null)
            tryCompare(findChild(victory, "trophy"), "scale", 1, 2000)
            // The trophy is laid out after the sweep is set up; the band must still leave it.
            const shimmer = findChild(victory, "trophyShimmer")
            tryVerify(() => shimmer.done, 3000)
            const band = findChild(shimmer, "shimmerBand")
            verify(!band.visible || band.x >= shimmer.width || band.x + band.width <= 0,
                   "the shimmer's band rests off the trophy")
        }

        function test_returnToRoomShowsTheScreenBeneath() {
            const stack = openStack(leaderboardComponent)
            stack.push(victoryComponent, { standings: finalStandings }, StackView.Immediate)
            const victory = stack.currentItem
            tryCompare(findChild(victory, "mainActionButton"), "opacity", 1, 3000)
            mouseClick(findChild(victory, "mainActionButton"))
            tryCompare(stack, "depth", 1)
            compare(stack.currentItem.objectName, "leaderboardPage")
        }

        function test_playAgainDealsANewGameForTheSamePlayers() {
            const players = [
                { uuid: Providers.identityProvider.uuid, name: "Tester", avatarId: "1", isBot: false },
                { uuid: "bot_0", name: "STD BOT 1", avatarId: "2", isBot: true }
            ]
            const stack = openStack(welcomeComponent)
            stack.push(victoryComponent, { standings: finalStandings, replayPlayers: players },
                       StackView.Immediate)
            const button = findChild(stack.currentItem, "mainActionButton")
            tryCompare(button, "opacity", 1, 3000)
            mouseClick(button)
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2, "the new game takes the victory screen's place")
            const game = stack.currentItem
            compare(game.objectName, "gamePage")
            compare(JSON.stringify(game.players), JSON.stringify(players))
            tryVerify(() => game.pageState.hasState, 5000, "a new game is dealt")
            verify(game.pageState.board.tier1Cards.count > 0)
        }

        function test_mainMenuLeavesNoEarlierScreenReachable() {
            const stack = openStack(welcomeComponent)
            stack.push(leaderboardComponent, {}, StackView.Immediate)
            stack.push(victoryComponent, { standings: finalStandings }, StackView.Immediate)
            const button = findChild(stack.currentItem, "mainMenuButton")
            tryCompare(button.parent, "opacity", 1, 3000)
            mouseClick(button)
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "mainMenuPage")
            verify(findChild(stack, "welcomePage") === null)
            verify(findChild(stack, "victoryPage") === null)
            // The menu outlives the screens it replaced and still leads on.
            const leaderboard = findChild(stack.currentItem, "leaderboardButton")
            tryCompare(leaderboard, "opacity", 1, 3000)
            mouseClick(leaderboard)
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.objectName, "leaderboardPage")
        }

        function test_mainMenuNavigatesAndFallsBackToTheTitle() {
            const stack = openStack(menuComponent, { logoSource: "qrc:/assets/images/ui/missing.png" })
            const menu = stack.currentItem
            tryVerify(() => findChild(menu, "logoFallback").visible)
            compare(findChild(menu, "logoFallback").text, "GLIMMORA")
            verify(!findChild(menu, "logoImage").visible)

            const leaderboard = findChild(menu, "leaderboardButton")
            tryCompare(leaderboard, "opacity", 1, 3000)
            mouseClick(leaderboard)
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.objectName, "leaderboardPage")
            tryCompare(stack, "busy", false)
            mouseClick(findChild(stack.currentItem, "backButton"))
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)

            mouseClick(findChild(menu, "settingsButton"))
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.objectName, "settingsPage")
        }

        function test_mainMenuShowsTheLogoAndFollowsTheIdentity() {
            const stack = openStack(menuComponent)
            const menu = stack.currentItem
            tryVerify(() => findChild(menu, "logoImage").visible)
            verify(!findChild(menu, "logoFallback").visible)
            const chip = findChild(menu, "identityChip")
            verify(chip.visible)
            compare(findChild(chip, "identityName").text, "Tester")
            Providers.identityServiceProvider.setIdentity("Renamed", "avatar_1")
            compare(findChild(chip, "identityName").text, "Renamed")
        }

        function test_leaderboardMarksTheFirstThree() {
            const stack = openStack(leaderboardComponent)
            const list = findChild(stack.currentItem, "leaderboardList")
            compare(list.count, 5)
            const expected = [["GlimmoraMaster", 2500], ["GemCollector", 2350], ["NobleKing", 2100],
                              ["Bot_Hard", 1950], ["Rookie", 1200]]
            for (let i = 0; i < 5; ++i) {
                const entry = list.itemAtIndex(i)
                verify(entry !== null, "entry " + i + " is laid out")
                compare(entry.rank, i + 1)
                compare(entry.name, expected[i][0])
                compare(findChild(entry, "scoreLabel").text, expected[i][1] + " PTS")
                compare(entry.border.width > 0, i < 3, "border of entry " + i)
                compare(Qt.colorEqual(findChild(entry, "rankCircle").color, GlimmoraColors.amber),
                        i < 3, "rank circle of entry " + i)
            }
            tryCompare(list.itemAtIndex(4), "opacity", 1, 3000)
        }
    }
}
