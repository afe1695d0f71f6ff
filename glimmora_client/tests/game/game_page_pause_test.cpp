// The pause of a local game, in the real window: what covers the table stands the turn clock
// still, the player's pause too, and an online game's clock (the server's) is never held.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "local_table.h"

namespace glimmora {
namespace {

using GamePagePause = LocalTable;

// Opens the settings and compares two readings of timeLeft taken 1200 ms apart. The two ASSERTs on
// the duration and on held keep the test from passing for nothing: a clock that never ran, or had
// already run out, would also give two equal readings.
TEST_F(GamePagePause, TheClockStandsStillWhileTheSettingsAreOpen) {
  ASSERT_GT(game->turnDuration(), 0);
  window.click(window.find("gameSettingsButton"));
  window.waitForPage("settingsPage");
  const auto held = game->timeLeft();
  ASSERT_GT(held.count(), 0);
  QTest::qWait(1200);
  EXPECT_EQ(game->timeLeft(), held);
  EXPECT_TRUE(game->isPaused());

  window.click(window.find("backButton"));
  window.waitForPage("gamePage");
  EXPECT_FALSE(game->isPaused());
  // Asks for a reading strictly below held, the value the clock stood at, because a cleared pause
  // flag alone would not show that the countdown runs again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->timeLeft() < held; }, kWaitMs));
}

// The cases share one window and one game and run in order, so each close has to bring the bare
// table back. A new case whose close leaves something open makes the ASSERT_FALSE of the next case
// fail, under that next case's name.
TEST_F(GamePagePause, EveryOpeningOverTheTablePausesAndItsClosingResumes) {
  struct Case {
    const char* opening;
    std::function<void()> open;
    std::function<void()> close;
  };
  auto back = [&] {
    window.click(window.find("backButton"));
    window.waitForPage("gamePage");
  };
  auto escape = [&] {
    window.pressKey(Qt::Key_Escape);
    window.waitForRest();
  };
  const Case cases[] = {
      {"settings",
       [&] {
         window.click(window.find("gameSettingsButton"));
         window.waitForPage("settingsPage");
       },
       back},
      {"rules",
       [&] {
         window.pressKey(Qt::Key_F1);
         window.waitForPage("rulesPage");
       },
       back},
      {"card dialog",
       [&] {
         window.click(window.findAll("boardCard").value(0));
         window.waitForDialog("cardDialog");
       },
       escape},
      {"pile dialog",
       [&] {
         window.click(window.find("pile1"));
         window.waitForDialog("cardDialog");
       },
       escape},
      {"opponent detail",
       [&] {
         // The detail opens by resting the pointer, not by a click, so there is no page or dialog
         // to wait for and a fixed settle is used. Moving the pointer on to the bank bar is what
         // ends the rest and closes the detail.
         window.hover(window.find("opponentEntry"));
         window.settle(300);
       },
       [&] {
         window.hover(window.find("bankBar"));
         window.settle(300);
       }},
      {"leave confirmation",
       [&] {
         window.click(window.find("leaveButton"));
         window.waitForDialog("leaveDialog");
       },
       [&] {
         window.click(window.find("stayButton"));
         window.waitForRest();
       }},
      {"pause key and overlay",
       [&] {
         window.pressKey(Qt::Key_P);
         window.find("pauseOverlay");
       },
       [&] {
         window.click(window.find("resumeButton"));
         window.waitForRest();
       }},
      {"pause button, closed by Escape",
       [&] {
         // Pairs the other way of opening with the other way of closing: the previous case uses
         // the P key and the resume button, this one the pause button and Escape.
         window.click(window.find("pauseButton"));
         window.find("pauseOverlay");
       },
       escape},
      {"minimised window",
       [&] {
         window.window().showMinimized();
         window.settle(100);
       },
       [&] {
         window.window().showNormal();
         window.settle(100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    ASSERT_FALSE(game->isPaused());
    c.open();
    EXPECT_TRUE(game->isPaused());
    c.close();
    EXPECT_FALSE(game->isPaused());
  }
}

// Repeats the pause key and the settings page, which both pause a local game, on a repository
// handed in from outside. That repository is a LocalGameRepository with an isPaused of its own, so
// the last check would see a pause the page had asked for.
TEST(GamePagePauseOnline, NothingHoldsTheClockOfAGameRunElsewhere) {
  AppWindow window;
  window.waitForPage("welcomePage");
  window.setLocalPlayer(kHuman);
  // Handed in, as the lobby hands in an online game's repository.
  LocalGameRepository elsewhere(45);
  elsewhere.initialize({kHuman, PlayerIdentity("bot-1", "HARD BOT 1", "2", true)});
  openGame(window, {kHuman, PlayerIdentity("bot-1", "HARD BOT 1", "2", true)}, &elsewhere,
           kBotPauseMs);
  // Comes before the tryFind calls so that the table is already drawn: a missing pause button then
  // means that the page offers none, not that it was looked for too early.
  window.find("boardCard");
  EXPECT_EQ(window.tryFind("pauseButton"), nullptr);
  window.pressKey(Qt::Key_P);
  EXPECT_EQ(window.tryFind("pauseOverlay"), nullptr);
  window.click(window.find("gameSettingsButton"));
  window.waitForPage("settingsPage");
  EXPECT_FALSE(elsewhere.isPaused());
}

}  // namespace
}  // namespace glimmora
