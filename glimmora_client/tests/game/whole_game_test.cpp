// A whole local game played through the real screen: the local player clicks simple legal moves
// (buy what it can pay, else take tokens, else reserve) against three bots, to the victory screen.
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "game_page_fixture.h"
#include "game_window.h"
#include "glimmora_client/ui/game/game_page_state.h"

namespace glimmora {
namespace {

constexpr int kMaxTurns = 200;
constexpr int kTurnWaitMs = 120000;
constexpr int kMaxTokens = 10;

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(GameWindow& window) : window_(window) {}

  // Plays one move of the local player by clicking; false when it found none.
  bool playTurn() {
    GamePageState& state = window_.pageState();
    // A moment to look: the cards of the last state replace the earlier ones, which linger until
    // they are deleted. Then the pointer leaves the board, so no enlarged card covers what is
    // clicked next.
    window_.settle(100);
    window_.hover(window_.find("gameHud"));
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
      return chooseInDialog(window_.findAll("boardCard").value(0), "reserveButton");
    }
    return false;
  }

 private:
  QQuickItem* affordableCard() {
    for (const QString& name : {QStringLiteral("reservedCard"), QStringLiteral("boardCard")}) {
      for (QQuickItem* card : window_.findAll(name)) {
        if (QQmlProperty::read(card, "isAffordable").toBool()) {
          return card;
        }
      }
    }
    return nullptr;
  }

  bool chooseInDialog(QQuickItem* card, const char* button) {
    if (card == nullptr) {
      return false;
    }
    window_.click(card);
    QQuickItem* choice = window_.find(button);
    if (!choice->isEnabled()) {
      window_.pressKey(Qt::Key_Escape);
      return false;
    }
    window_.click(choice);
    return true;
  }

  GameWindow& window_;
};

TEST(WholeGame, TheLocalPlayerClicksThroughAGameAgainstThreeBotsToTheVictoryScreen) {
  GameWindow window("dark", QSize(1100, 700));
  window.setLocalPlayer(kHuman);
  window.openGame(humanAndThreeBots(), nullptr, /*botPauseMs=*/1);
  ScriptedPlayer player(window);

  int turns = 0;
  int stuck = 0;
  while (window.tryFind("victoryPage") == nullptr) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          if (window.tryFind("victoryPage") != nullptr) {
            return true;
          }
          GamePageState& state = window.pageState();
          return state.isMyTurn() && !state.isProcessing();
        },
        kTurnWaitMs))
        << "the game stalled after " << turns << " turns of the local player";
    if (window.tryFind("victoryPage") != nullptr) {
      break;
    }
    ASSERT_LT(++turns, kMaxTurns);
    if (!player.playTurn()) {
      ++stuck;  // nothing to click: the turn timer passes the turn
      ASSERT_TRUE(QTest::qWaitFor([&] { return !window.pageState().isMyTurn(); }, 60000));
    } else {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return window.tryFind("victoryPage") != nullptr || !window.pageState().isMyTurn();
          },
          10000))
          << "a move of the local player was not applied";
    }
  }
  QQuickItem* stack = window.find("screenStack");
  EXPECT_EQ(QQmlProperty::read(stack, "depth").toInt(), 2);  // the welcome page and one victory
  QQuickItem* score = window.find("winnerScore");
  EXPECT_GE(QQmlProperty::read(score, "text").toString().section(' ', 0, 0).toInt(), 15);
  EXPECT_TRUE(QQmlProperty::read(window.find("mainActionButton"), "text").toString() ==
              "PLAY AGAIN");
  RecordProperty("localTurns", turns);
  RecordProperty("turnsWithoutAMove", stuck);
}

}  // namespace
}  // namespace glimmora
