// The player never checks the rules itself: what it clicks is what the screen offers it.
#include "scripted_player.h"

#include <QQmlProperty>
#include <QTest>
#include <algorithm>

#include "glimmora_client/ui/game/game_page_state.h"

namespace glimmora {
namespace {

constexpr int kMaxTokens = 10;
// The count rises before the move, so the run gives up on reaching its 200th turn without playing
// it.
constexpr int kMaxTurns = 200;
constexpr int kTurnWaitMs = 120000;
constexpr int kMoveWaitMs = 10000;
constexpr int kTimeoutWaitMs = 60000;

}  // namespace

// Repeats wait, count, play and wait again until the victory page exists. A wait that runs out
// returns the run at once with its failure text set; an empty failure therefore means the game was
// won.
ScriptedPlayer::Run ScriptedPlayer::playToVictory() {
  Run run;
  auto won = [&] { return window_.tryFind("victoryPage") != nullptr; };
  while (!won()) {
    // qWaitFor keeps the event loop running, so the bots and timers go on during the wait.
    if (!QTest::qWaitFor(
            [&] {
              if (won()) {
                return true;
              }
              GamePageState& state = window_.pageState();
              return state.isMyTurn() && !state.isProcessing();
            },
            kTurnWaitMs)) {
      run.failure =
          QStringLiteral("the game stalled after %1 turns of the local player").arg(run.turns);
      return run;
    }
    // The wait also ends when another seat finishes the game; that must not count as a local turn.
    if (won()) {
      break;
    }
    if (++run.turns >= kMaxTurns) {
      run.failure = QStringLiteral("no end after %1 turns of the local player").arg(run.turns);
      return run;
    }
    if (!playTurn()) {
      ++run.turnsWithoutAMove;  // nothing to click: the turn timer passes the turn
      if (!QTest::qWaitFor([&] { return !window_.pageState().isMyTurn(); }, kTimeoutWaitMs)) {
        run.failure = QStringLiteral("the turn timer never passed the turn");
        return run;
      }
    } else if (!QTest::qWaitFor([&] { return won() || !window_.pageState().isMyTurn(); },
                                kMoveWaitMs)) {
      run.failure = QStringLiteral("a move of the local player was not applied");
      return run;
    }
  }
  return run;
}

// Tries a purchase, then tokens, then a reservation. False means that no move was made, and
// playToVictory then waits for the turn to pass.
bool ScriptedPlayer::playTurn() {
  GamePageState& state = window_.pageState();
  // A moment to look: the cards of the last state replace the earlier ones, which linger until
  // they are deleted. Then the pointer leaves the board, so no enlarged card covers what is
  // clicked next.
  window_.settle(100);
  window_.hover(window_.find("gameHud"));
  // Read only after settling, and as a copy, so the clicks below work from one consistent view of
  // the player.
  QVariantMap mine = state.localPlayer().toMap();

  if (QQuickItem* card = affordableCard()) {
    return chooseInDialog(card, "buyButton");
  }
  int held = 0;
  for (const QVariant& entry : mine["gems"].toList()) {
    held += entry.toMap()["count"].toInt();
  }
  QStringList colours;
  for (const QVariant& entry : state.bank()) {
    QVariantMap pile = entry.toMap();
    // Each pile gives at most one token, within the room left: holding 8 allows min(3, 2) = 2
    // colours, and holding 10 allows none, which leads on to reserving.
    if (pile["gem"] != "gold" && pile["count"].toInt() > 0 &&
        colours.size() < std::min(3, kMaxTokens - held)) {
      colours.append(pile["gem"].toString());
    }
  }
  if (!colours.isEmpty()) {
    for (const QString& gem : colours) {
      window_.click(window_.find("bankToken_" + gem));
    }
    window_.click(window_.find("confirmButton"));
    return true;
  }
  if (mine["reservedCount"].toInt() < 3) {
    // With no card on the board value(0) is null, which chooseInDialog turns into false.
    return chooseInDialog(window_.findAll("boardCard").value(0), "reserveButton");
  }
  return false;
}

QQuickItem* ScriptedPlayer::affordableCard() {
  // Reserved cards are searched first, so one that can be paid for wins over any card on the
  // board.
  for (const QString& name : {QStringLiteral("reservedCard"), QStringLiteral("boardCard")}) {
    for (QQuickItem* card : window_.findAll(name)) {
      if (QQmlProperty::read(card, "isAffordable").toBool()) {
        return card;
      }
    }
  }
  return nullptr;
}

bool ScriptedPlayer::chooseInDialog(QQuickItem* card, const char* button) {
  if (card == nullptr) {
    return false;
  }
  window_.click(card);
  QQuickItem* choice = window_.find(button);
  // A disabled choice closes the dialog again, so that it does not cover the board on the next
  // turn.
  if (!choice->isEnabled()) {
    window_.pressKey(Qt::Key_Escape);
    return false;
  }
  window_.click(choice);
  return true;
}

}  // namespace glimmora
