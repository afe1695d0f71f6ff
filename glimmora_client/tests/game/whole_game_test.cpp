// A whole local game played through the real screen: the local player clicks simple legal moves
// (buy what it can pay, else take tokens, else reserve) against three bots, to the victory screen.
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "game_page_fixture.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "scripted_player.h"

namespace glimmora {
namespace {

TEST(WholeGame, TheLocalPlayerClicksThroughAGameAgainstThreeBotsToTheVictoryScreen) {
  AppWindow window;
  window.waitForPage("welcomePage");
  window.setLocalPlayer(kHuman);
  openGame(window, humanAndThreeBots(), nullptr, /*botPauseMs=*/1);
  ScriptedPlayer player(window);

  ScriptedPlayer::Run run = player.playToVictory();
  ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
  // The local player sits first, so each of its turns opens the next round.
  ASSERT_EQ(run.roundsShown.size(), run.turns);
  for (int turn = 0; turn < run.turns; ++turn) {
    EXPECT_EQ(run.roundsShown[turn], QStringLiteral("ROUND %1").arg(turn + 1));
  }
  QQuickItem* stack = window.find("screenStack");
  EXPECT_EQ(QQmlProperty::read(stack, "depth").toInt(), 2);  // the welcome page and one victory
  QQuickItem* score = window.find("winnerScore");
  EXPECT_GE(QQmlProperty::read(score, "text").toString().section(' ', 0, 0).toInt(), 15);
  EXPECT_TRUE(QQmlProperty::read(window.find("mainActionButton"), "text").toString() ==
              "PLAY AGAIN");
  RecordProperty("localTurns", run.turns);
  RecordProperty("turnsWithoutAMove", run.turnsWithoutAMove);
}

}  // namespace
}  // namespace glimmora
