// A turn played from the keyboard alone, in the real window: the focus moves over the table,
// Space chooses, Backspace drops the choice, Enter sends the move.
#include <gtest/gtest.h>

#include <QTest>

#include "local_table.h"

namespace glimmora {
namespace {

using GamePageKeyboard = LocalTable;

TEST_F(GamePageKeyboard, TheKeyboardPlaysAWholeTurn) {
  GameFocus& focus = page->keyFocus();
  const GameState before = game->currentState();
  // The first key puts the focus on the bank's first pile; Tab goes on to tier 3 and back.
  window.pressKey(Qt::Key_Tab);
  EXPECT_EQ(focus.current(), "gem:white");
  EXPECT_TRUE(window.find("bankFocus_white")->isVisible());
  window.pressKey(Qt::Key_Tab);
  EXPECT_TRUE(focus.current().startsWith("pile:3")) << focus.current().toStdString();
  window.pressKey(Qt::Key_Backtab);
  EXPECT_EQ(focus.current(), "gem:white");

  // A choice dropped with Backspace.
  window.pressKey(Qt::Key_Space);
  EXPECT_EQ(page->selection().selectedGemsData().value("white").toInt(), 1);
  window.pressKey(Qt::Key_Backspace);
  EXPECT_TRUE(page->selection().selectedGemsData().isEmpty());

  // Blue, green and red, then Enter.
  for (int gem = 0; gem < 3; ++gem) {
    window.pressKey(Qt::Key_Right);
    window.pressKey(Qt::Key_Space);
  }
  EXPECT_EQ(page->selection().selectedGemsData().size(), 3);
  window.pressKey(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->currentState().turnIndex() == 1; }, kWaitMs));
  const GemCounts& held = game->currentState().playerStates()[0].gems();
  EXPECT_EQ(held[Gem::blue], 1);
  EXPECT_EQ(held[Gem::green], 1);
  EXPECT_EQ(held[Gem::red], 1);
  EXPECT_EQ(held[Gem::white], 0);
  EXPECT_NE(game->currentState(), before);
}

TEST_F(GamePageKeyboard, SpaceOnACardOpensItsDialogAsAClickDoes) {
  window.pressKey(Qt::Key_Tab);
  window.pressKey(Qt::Key_Tab);
  // Past tier 3's pile to its first card.
  window.pressKey(Qt::Key_Right);
  ASSERT_TRUE(page->keyFocus().current().startsWith("card:"));
  window.pressKey(Qt::Key_Space);
  window.waitForDialog("cardDialog");
}

}  // namespace
}  // namespace glimmora
