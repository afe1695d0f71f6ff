// The player never checks the rules itself: what it clicks is what the screen offers it. Its
// tokens go towards the board card it is closest to paying for, so that it does not fill its hand
// with colours it cannot spend and end up with no move at all.
#include "scripted_player.h"

#include <QHash>
#include <QQmlProperty>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_shared/logic/rule_limits.h"

namespace glimmora {
namespace {

// The count is checked before the move, so a run plays at most 199 local turns and fails on
// reaching the 200th.
constexpr int kMaxTurns = 200;
// Spans the moves of all the other seats, so it is far longer than the wait for a single move.
constexpr int kTurnWaitMs = 120000;
constexpr int kMoveWaitMs = 10000;
// A turn with no move ends only by the turn timer, so a game whose turns last longer than this, or
// have no limit, is reported as a failure there.
constexpr int kTimeoutWaitMs = 60000;

}  // namespace

ScriptedPlayer::Run ScriptedPlayer::playToVictory() {
  Run run;
  auto won = [&] { return window_.tryFind("victoryPage") != nullptr; };
  while (!won()) {
    if (!QTest::qWaitFor(
            [&] {
              // Checked first, because the victory screen replaces the game page whose state is
              // read below.
              if (won()) {
                return true;
              }
              GamePageState& state = gamePageState(window_);
              return state.board().isMyTurn() && !state.isProcessing();
            },
            kTurnWaitMs)) {
      run.failure =
          QStringLiteral("the game stalled after %1 turns of the local player").arg(run.turns);
      return run;
    }
    // The wait also ends on victory, which must not count as a turn or lead to a search for the
    // round text.
    if (won()) {
      break;
    }
    if (++run.turns >= kMaxTurns) {
      run.failure = QStringLiteral("no end after %1 turns of the local player").arg(run.turns);
      return run;
    }
    // Read before the move, while the header still shows the round this turn belongs to.
    run.roundsShown.append(QQmlProperty::read(window_.find("roundText"), "text").toString());
    if (!playTurn()) {
      ++run.turnsWithoutAMove;  // nothing to click: the turn timer passes the turn
      if (!QTest::qWaitFor([&] { return !gamePageState(window_).board().isMyTurn(); },
                           kTimeoutWaitMs)) {
        run.failure = QStringLiteral("the turn timer never passed the turn");
        return run;
      }
    } else if (!QTest::qWaitFor([&] { return won() || !gamePageState(window_).board().isMyTurn(); },
                                kMoveWaitMs)) {
      // lastTurn_ tells what was clicked, so the report shows which move had no effect.
      run.failure = QStringLiteral("a move of the local player was not applied: ") + lastTurn_;
      return run;
    }
  }
  return run;
}

// Buying comes first, then tokens, then reserving, and the first that applies decides the turn. A
// card click that opens no dialog throws std::runtime_error, which playToVictory() does not catch.
bool ScriptedPlayer::playTurn() {
  GamePageState& state = gamePageState(window_);
  // A moment to look: the cards of the last state replace the earlier ones, which linger until
  // they are deleted. Then the pointer leaves the board, so no enlarged card covers what is
  // clicked next.
  window_.settle(100);
  window_.hover(window_.find("gameHud"));
  std::optional<PlayerState> mine = state.localPlayerState();
  if (!mine) {
    return false;
  }

  lastTurn_.clear();
  if (QQuickItem* card = affordableCard()) {
    return chooseInDialog(card, "buyButton");
  }
  const QStringList colours = tokensToTake(*mine);
  if (!colours.isEmpty()) {
    for (const QString& gem : colours) {
      window_.click(window_.find("bankToken_" + gem));
    }
    // The selection is noted before the confirm click, so the report shows what the page held at
    // that moment, which can differ from the colours clicked.
    lastTurn_ = QStringLiteral("took %1, chosen at confirm: %2")
                    .arg(colours.join(','), state.selection().selectedGemsData().keys().join(','));
    window_.click(window_.find("confirmButton"));
    return true;
  }
  // Reached only when no token can be taken. With no card on the board value(0) is null, which
  // chooseInDialog answers with false.
  if (mine->reservedCards().size() < 3) {
    return chooseInDialog(window_.findAll("boardCard").value(0), "reserveButton");
  }
  return false;
}

// Works out what each board card still lacks, then picks colours for the nearest card the bank can
// help with. Each colour appears at most once in the answer.
QStringList ScriptedPlayer::tokensToTake(const PlayerState& mine) {
  auto name = [](Gem gem) { return QString::fromLatin1(gemName(gem).data()); };
  const int held = mine.gems().total();
  QHash<QString, int> owned;  // tokens and bonuses
  for (Gem gem : kColourGems) {
    // A bonus pays like a token of its colour: with 1 token and 2 bonuses, a price of 4 leaves 1
    // missing.
    owned[name(gem)] = mine.gems()[gem] + mine.bonuses()[gem];
  }
  // The tighter of two limits: the colours allowed in one turn and the space left in the hand.
  // With space for one more token, a single colour is taken.
  const int room = std::min(static_cast<int>(kMaxColoursTaken), kMaxTokensHeld - held);
  QStringList available;
  const std::optional<GameState> now = gamePageState(window_).state();
  for (GemCounts::Entry pile : now->availableGems()) {
    if (pile.gem != Gem::gold && pile.count > 0) {
      available.append(name(pile.gem));
    }
  }
  if (room <= 0) {
    return {};
  }

  // The colours still missing for each board card, nearest card first.
  std::vector<std::pair<int, QStringList>> wants;
  for (QQuickItem* card : window_.findAll("boardCard")) {
    int shortfall = 0;
    QStringList missing;
    for (const QVariant& entry : QQmlProperty::read(card, "cost").toList()) {
      QVariantMap price = entry.toMap();
      const int need = price["count"].toInt() - owned.value(price["gem"].toString());
      if (need > 0) {
        // A price of 3 red and 2 blue against 1 red owned gives 2 + 2 = 4, with both colours
        // missing.
        shortfall += need;
        missing.append(price["gem"].toString());
      }
    }
    wants.emplace_back(shortfall, missing);
  }
  // A stable sort keeps equally near cards in the order they were found, so the choice does not
  // vary between them.
  std::stable_sort(wants.begin(), wants.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [shortfall, missing] : wants) {
    QStringList colours;
    for (const QString& gem : missing) {
      if (available.contains(gem) && colours.size() < room) {
        colours.append(gem);
      }
    }
    // Empty when the card lacks nothing or the bank has none of its missing colours; the next
    // nearest card is then tried.
    if (!colours.isEmpty()) {
      return colours;
    }
  }
  // No card wants a colour the bank has, so the first piles are taken up to the room. An empty
  // bank gives an empty list, and playTurn() goes on to reserving.
  return available.mid(0, room);
}

QQuickItem* ScriptedPlayer::affordableCard() {
  // Reserved cards are searched first, so one of them is bought before an equally affordable board
  // card.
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
  // The id and position are read before the click, so a failure report describes the card as it
  // was when clicked.
  const QString cardId = QQmlProperty::read(card, "cardId").toString();
  const QPoint cardAt = window_.centreOf(card);
  window_.click(card);
  QQuickItem* choice = nullptr;
  // The condition stores what it finds, so choice holds the button once the wait succeeds.
  if (!QTest::qWaitFor([&] { return (choice = window_.tryFind(button)) != nullptr; },
                       kMoveWaitMs)) {
    GamePageState& state = gamePageState(window_);
    QObject* dialog = window_.window().findChild<QObject*>("cardDialog");
    // A dialog that was not found reads as "no" for both flags.
    auto flag = [&](const char* name) {
      return dialog != nullptr && dialog->property(name).toBool() ? "yes" : "no";
    };
    lastTurn_ = QStringLiteral(
                    "the card %1 at %2,%3 opened no dialog; processing %4, my turn %5, "
                    "enlarged card '%6', dialog visible %7, opened %8")
                    .arg(cardId)
                    .arg(cardAt.x())
                    .arg(cardAt.y())
                    .arg(state.isProcessing())
                    .arg(state.selection().isCurrentTurn())
                    .arg(state.pointer().hoveredCardId(), flag("visible"), flag("opened"));
    throw std::runtime_error(lastTurn_.toStdString());
  }
  if (!choice->isEnabled()) {
    // Dismisses the dialog, which would otherwise stay over the board and take the next clicks.
    window_.pressKey(Qt::Key_Escape);
    return false;
  }
  // Taken before the click and measured again after it, so the report shows whether the button
  // moved meanwhile, which can explain a click that missed.
  const QPoint at = window_.centreOf(choice);
  window_.click(choice);
  QObject* dialog = window_.window().findChild<QObject*>("cardDialog");
  lastTurn_ =
      QStringLiteral("clicked %1 at %2,%3 (now at %4,%5); dialog %6")
          .arg(QString::fromLatin1(button))
          .arg(at.x())
          .arg(at.y())
          .arg(window_.centreOf(choice).x())
          .arg(window_.centreOf(choice).y())
          .arg(dialog != nullptr && dialog->property("visible").toBool() ? "still open" : "closed");
  return true;
}

}  // namespace glimmora
