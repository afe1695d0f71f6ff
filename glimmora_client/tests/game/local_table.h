// The real window on a local game of the person (first to move) against a hard bot that never
// gets to move, with the table drawn and at rest.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "game_page_fixture.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"

namespace glimmora {

inline constexpr int kWaitMs = 5000;
// The bots never get to move: the local player sits first and plays nothing.
inline constexpr int kBotPauseMs = 600000;

class LocalTable : public testing::Test {
 protected:
  void SetUp() override {
    window.waitForPage("welcomePage");
    window.setLocalPlayer(kHuman);
    openGame(window, {kHuman, PlayerIdentity("bot-1", "HARD BOT 1", "2", true)}, nullptr,
             kBotPauseMs);
    page = &gamePageState(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasState(); }, kWaitMs));
    game = qobject_cast<LocalGameRepository*>(page->repository());
    ASSERT_NE(game, nullptr);
    window.find("boardCard");
    window.waitForRest();
  }

  AppWindow window;
  GamePageState* page = nullptr;
  LocalGameRepository* game = nullptr;
};

}  // namespace glimmora
