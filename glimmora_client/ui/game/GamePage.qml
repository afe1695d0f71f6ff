// The screen a game is played on: the turn header, the opponents, the board with the nobles and
// the bank, the game log, the local player's panel, and above them the veil and the opponent
// detail, the pause overlay and the dialogs. The keys: Tab and the arrows move the keyboard focus
// over the table, Space chooses, Enter sends the move (or chooses), Backspace drops the choice,
// L folds the log, F1 opens the rules, P pauses a local game, H asks for a hint, Ctrl+Z takes
// back, M mutes, and Escape closes what is open (a choice counts) and otherwise offers to leave;
// while paused only P, Escape, M and F1 act. The board is raised over the panels beside and below
// it, so a hovered card grows over them. Everything it shows and does goes through its
// GamePageState, whose parts (board, log, selection, pointer, connection) each view receives.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "gamePage"

    // The seats in turn order, each {uuid, name, avatarId, isBot}; empty for an online game.
    property var players: []
    // The online game's repository; a local game makes its own.
    property var repository: null
    // A local game's seconds per turn (0: no limit) as its setup chose them; -1 takes the
    // settings' turn length.
    property int localTurnDuration: -1
    // Continue the saved local game (its seats are the players) instead of dealing a new one.
    property bool continuesSave: false
    property alias botPauseMs: pageState.botPauseMs
    readonly property alias pageState: pageState
    // The window asks before closing on this page (an online game, whose seat it leaves).
    readonly property bool confirmsClose: pageState.isOnline && pageState.hasState
    // Something covers the table: a local game's clock stands still meanwhile.
    readonly property bool tableCovered: cardDialog.visible || leaveDialog.visible
        || opponentDetail.visible || page.Window.visibility === Window.Minimized
        || (page.StackView.view !== null && page.StackView.view.currentItem !== page)

    // Seen only where the board picture cannot be loaded.
    background: Rectangle { color: Providers.appThemeProvider.themeData.scaffoldBackground }
    focus: true
    // The keys that act on the table; none while the pause overlay covers it.
    readonly property bool tableKeys: !pageState.pause.overlayOpen

    GamePageState {
        id: pageState
        players: page.players
        repository: page.repository
        identity: Providers.identityProvider
        savedGames: Providers.savedGameProvider
        continuesSave: page.continuesSave

        onMessage: (text, kind, durationMs) => MessageBar.show(text, kind, durationMs)
        onSoundRequested: key => Providers.audioServiceProvider.playSfx(key)
        onGameMusicRequested: Providers.audioServiceProvider.playGameBgm()
        onGameOver: (standings, offersPlayAgain) => page.showVictory(standings, offersPlayAgain)
        onTurnCameBack: page.callPlayer()
        onTurnRestarted: hud.countdown.start(pageState.turnDuration)
    }

    // Every length on the page follows the window's size.
    Binding {
        target: Sizes
        property: "window"
        value: Qt.size(page.Window.width, page.Window.height)
        when: page.Window.width > 0 && page.Window.height > 0
    }

    Component.onCompleted: {
        pageState.open(page.localTurnDuration >= 0 ? page.localTurnDuration
                                                   : Providers.gameplaySettingsProvider.state.turnDuration)
        forceActiveFocus()
    }
    Component.onDestruction: pageState.close()

    Binding {
        target: pageState.pause
        property: "covered"
        value: page.tableCovered
    }

    // A local game is kept as it stands, with its turn's time left, and offered on the welcome
    // page; an online game goes back to the page it came from.
    function leave() {
        const view = page.StackView.view
        const online = pageState.isOnline
        pageState.close()
        if (online) {
            view.pop()
        } else {
            view.pop(null)
        }
    }

    // Enter sends a move ready to go; otherwise it chooses what the keyboard is on.
    function confirmOrChoose() {
        if (pageState.selection.canConfirm || !pageState.keyFocus.choose()) {
            pageState.selection.confirm()
        }
    }

    function toggleMute() {
        const muted = Providers.visualSettingsProvider.toggleMute()
        MessageBar.show(muted ? qsTr("已静音") : qsTr("声音已恢复"), MessageBar.Info, 1500)
    }

    function offerToLeave(quitting) {
        leaveDialog.quitting = quitting
        leaveDialog.open()
    }

    function closeOrOfferToLeave() {
        if (pageState.pause.overlayOpen) {
            pageState.pause.overlayOpen = false
        } else if (Object.keys(pageState.selection.selectedGems).length > 0) {
            pageState.selection.undo()
        } else {
            offerToLeave(false)
        }
    }

    Keys.onEscapePressed: page.closeOrOfferToLeave()
    Keys.onPressed: event => {
        const plain = !(event.modifiers & ~Qt.KeypadModifier)
        event.accepted = true
        if (page.tableKeys && page.tableKey(event, plain)) {
            return
        }
        if (event.key === Qt.Key_P && plain && pageState.pause.offered) {
            pageState.pause.toggleOverlay()
        } else if (event.key === Qt.Key_M && plain) {
            page.toggleMute()
        } else if (event.key === Qt.Key_F1) {
            page.StackView.view.push(rulesPage)
        } else {
            event.accepted = false
        }
    }

    // Acts on a key of the table; false for any other key.
    function tableKey(event, plain) {
        const focus = pageState.keyFocus
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            page.confirmOrChoose()
            return true
        case Qt.Key_Space:
            focus.choose()
            return true
        case Qt.Key_Tab:
            focus.stepGroup(1)
            return true
        case Qt.Key_Backtab:
            focus.stepGroup(-1)
            return true
        case Qt.Key_Left:
        case Qt.Key_Up:
            focus.step(-1)
            return true
        case Qt.Key_Right:
        case Qt.Key_Down:
            focus.step(1)
            return true
        case Qt.Key_Backspace:
            pageState.selection.undo()
            return true
        case Qt.Key_L:
            if (plain) {
                gameLog.toggle()
                return true
            }
            return false
        case Qt.Key_H:
            if (plain) {
                pageState.hint.ask()
                return true
            }
            return false
        case Qt.Key_Z:
            if (event.modifiers === Qt.ControlModifier) {
                pageState.takeBack.takeBack()
                return true
            }
            return false
        }
        return false
    }

    // The turn is back: a chime, and the taskbar's call when the player looks elsewhere.
    function callPlayer() {
        Providers.audioServiceProvider.playSfx("your_turn")
        const window = page.Window.window
        if (window && !window.active && Providers.gameplaySettingsProvider.state.turnAlert) {
            window.alert(0)
        }
    }

    // By address, not by a component of this page: the victory screen outlives the page it
    // replaces, and handlers made in a destroyed page's context no longer run.
    function showVictory(standings, offersPlayAgain) {
        StackView.view.replace(page, Qt.resolvedUrl("VictoryPage.qml"), {
            standings: standings,
            replayPlayers: offersPlayAgain ? page.players : null,
            replayTurnDuration: pageState.turnDuration,
            takeBacks: pageState.takeBacks,
            hintsUsed: pageState.hintsUsed
        })
    }

    Item {
        id: gameLayer
        objectName: "gameLayer"
        anchors.fill: parent

        Image {
            anchors.fill: parent
            source: "qrc:/assets/images/ui/board_bg.png"
            // Decoded at the page's size, so no frame scales the whole picture again. One binding
            // for both sides decodes once per resize; the image rounds the size it is given.
            sourceSize: Qt.size(width, height) // qmllint disable type
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.4
        }
        // The pointer on the bare background drops any enlarged card.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: pageState.pointer.clearHover()
            onPositionChanged: pageState.pointer.clearHover()
        }

        BusyIndicator {
            anchors.centerIn: parent
            running: !pageState.hasState
            visible: running
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            visible: pageState.hasState

            GameHUD {
                id: hud
                objectName: "gameHud"
                Layout.fillWidth: true
                round: pageState.log.round
                currentPlayerName: pageState.board.currentPlayerName
                isMyTurn: pageState.board.isMyTurn
                turnSerial: pageState.board.turnSerial
                turnDuration: pageState.turnDuration
                timed: pageState.isOnline || pageState.turnDuration > 0
                paused: pageState.pause.paused
                pauseOffered: pageState.pause.offered
                takeBackOffered: pageState.takeBack.offered
                takeBackEnabled: pageState.takeBack.enabled
                hintOffered: pageState.hint.offered
                hintEnabled: pageState.hint.enabled
                onTakeBackTapped: pageState.takeBack.takeBack()
                onHintTapped: pageState.hint.ask()
                onSettingsTapped: page.StackView.view.push(settingsPage)
                onPauseTapped: pageState.pause.toggleOverlay()
                onLeaveTapped: page.offerToLeave(false)
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            // Raised with the board inside it, so an enlarged card is drawn over every panel.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                z: 1

                OpponentColumn {
                    id: opponentColumn
                    Layout.preferredWidth: Sizes.px(128)
                    Layout.fillHeight: true
                    board: pageState.board
                    pointer: pageState.pointer
                    log: pageState.log
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    z: 1

                    CardBoard {
                        objectName: "cardBoard"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.margins: Sizes.px(10)
                        z: 1
                        board: pageState.board
                        selection: pageState.selection
                        pointer: pageState.pointer
                        log: pageState.log
                        hint: pageState.hint
                        keyFocus: pageState.keyFocus
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Qt.rgba(1, 1, 1, 0.12)
                    }
                    BankBar {
                        objectName: "bankBar"
                        Layout.fillWidth: true
                        board: pageState.board
                        selection: pageState.selection
                        log: pageState.log
                        hint: pageState.hint
                        keyFocus: pageState.keyFocus
                    }
                }
                NoblesColumn {
                    Layout.preferredWidth: Sizes.px(124)
                    Layout.fillHeight: true
                    nobles: pageState.board.nobles
                    log: pageState.log
                    keyFocus: pageState.keyFocus
                }
                GameLogPanel {
                    id: gameLog
                    Layout.preferredWidth: implicitWidth
                    Layout.fillHeight: true
                    log: pageState.log
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Qt.rgba(1, 1, 1, 0.12)
                visible: playerPanel.visible
            }
            PlayerPanel {
                id: playerPanel
                objectName: "playerPanel"
                Layout.fillWidth: true
                visible: pageState.board.hasLocalPlayer
                board: pageState.board
                selection: pageState.selection
                hint: pageState.hint
                keyFocus: pageState.keyFocus
            }
        }

        // While a move is being applied nothing below can be tapped or hovered, from the first
        // moment. The dark veil follows a moment later: a whole-window veil makes the software
        // renderer repaint everything, which would hold back the frame that shows the move just
        // made; turns that take longer (the bots' pause and search) are dimmed all the same.
        MouseArea {
            id: blocker
            objectName: "moveBlocker"

            // Set once processing has lasted the delay; cleared only when the page has stayed
            // idle to the end of the event, so the veil does not blink between two bots' moves.
            property bool dimmed: false

            anchors.fill: parent
            visible: pageState.isProcessing
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true

            Timer {
                interval: 150
                running: pageState.isProcessing && !blocker.dimmed
                onTriggered: blocker.dimmed = true
            }
            Connections {
                target: pageState
                function onProcessingChanged() {
                    if (!pageState.isProcessing) {
                        // Qt 6.4's qmllint takes Qt.callLater for a property.
                        Qt.callLater(() => { // qmllint disable type
                            if (!pageState.isProcessing) {
                                blocker.dimmed = false
                            }
                        })
                    }
                }
            }
            Rectangle {
                objectName: "veil"
                anchors.fill: parent
                visible: pageState.isProcessing && blocker.dimmed
                color: Qt.rgba(0, 0, 0, 0.5)

                BusyIndicator {
                    anchors.centerIn: parent
                    running: parent.visible
                }
            }
        }

        PauseOverlay {
            anchors.fill: parent
            pause: pageState.pause
        }

        ConnectionOverlay {
            anchors.fill: parent
            connection: pageState.connection
            onBackToLobby: page.StackView.view.pop()
        }

        OpponentDetailOverlay {
            id: opponentDetail
            x: opponentColumn.width + Sizes.px(8)
            y: hud.height + Sizes.px(8)
            visible: pageState.pointer.hoveredOpponentId !== ""
                     && pageState.pointer.opponentDetail !== undefined
                     && pageState.pointer.opponentDetail !== null
            holdings: pageState.pointer.opponentDetail || ({})
        }
        HandOverCover { anchors.fill: parent; handOver: pageState.handOver }
    }

    // A card the local player tapped: what can be done with it.
    Connections {
        target: pageState.selection
        function onCardDialogRequested(card, canBuy, canReserve) {
            cardDialog.showCard(card, canBuy, canReserve)
        }
    }

    CardDialog {
        id: cardDialog
        selection: pageState.selection
        onClosed: page.forceActiveFocus()
    }

    LeaveDialog {
        id: leaveDialog
        online: pageState.isOnline
        onClosed: page.forceActiveFocus()
        onAccepted: {
            if (quitting) {
                Qt.quit()
            } else {
                page.leave()
            }
        }
    }

    Component {
        id: settingsPage
        SettingsPage {}
    }
    Component {
        id: rulesPage
        RulesPage {}
    }
}
