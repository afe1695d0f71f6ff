// Leaving a game, in the real window: Escape closes what is open first, then asks; a local game
// left is kept as it stands and offered on the welcome page; closing the window on an online
// game asks first, as its seat is left.
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/repository/local_game_file.h"
#include "local_table.h"

namespace glimmora {
namespace {

using GamePageLeave = LocalTable;

TEST_F(GamePageLeave, EscapeDropsTheChoiceThenAsksAndALeftGameIsKeptAndOfferedAgain) {
  window.click(window.find("bankToken_red"));
  window.pressKey(Qt::Key_Escape);
  EXPECT_TRUE(page->selection().selectedGemsData().isEmpty());
  EXPECT_EQ(window.tryFind("leaveExplanation"), nullptr);

  window.pressKey(Qt::Key_Escape);
  window.waitForDialog("leaveDialog");
  // Escape closes the question too, and the game goes on.
  window.pressKey(Qt::Key_Escape);
  window.waitForRest();
  EXPECT_EQ(window.tryFind("leaveExplanation"), nullptr);
  EXPECT_FALSE(game->isPaused());

  window.click(window.find("leaveButton"));
  window.waitForDialog("leaveDialog");
  const GameState left = game->currentState();
  window.click(window.find("confirmLeaveButton"));
  window.waitForPage("welcomePage");
  window.find("continueButton");
  SavedGameCell& cell = *window.container().savedGameProvider();
  cell.autosave()->waitForWrites();
  LocalGameFile::Loaded kept = LocalGameFile(window.savedGamePath()).load();
  ASSERT_TRUE(kept.save.has_value());
  EXPECT_EQ(kept.save->state, left);
  EXPECT_GT(kept.save->turnMillisLeft, 0);
}

TEST(GamePageLeaveOnline, ClosingTheWindowOnAnOnlineGameAsksFirst) {
  AppWindow window;
  window.waitForPage("welcomePage");
  window.setLocalPlayer(kHuman);
  const std::vector<PlayerIdentity> seats = {kHuman,
                                             PlayerIdentity("bot-1", "HARD BOT 1", "2", true)};
  LocalGameRepository elsewhere(45);
  elsewhere.initialize(seats);
  openGame(window, seats, &elsewhere, kBotPauseMs);
  window.find("boardCard");

  window.window().close();
  QObject* dialog = window.waitForDialog("leaveDialog");
  EXPECT_TRUE(dialog->property("quitting").toBool());
  EXPECT_TRUE(window.window().isVisible());
  window.click(window.find("stayButton"));
  window.waitForRest();
  EXPECT_TRUE(window.window().isVisible());
  EXPECT_NE(window.tryFind("gamePage"), nullptr);
}

}  // namespace
}  // namespace glimmora
