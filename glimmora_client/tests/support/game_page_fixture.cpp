// The fixture's game is dealt from the real deck so cards, nobles and bank look like a real game.
#include "game_page_fixture.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThreadPool>
#include <chrono>
#include <random>
#include <thread>

#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {

std::vector<PlayerIdentity> humanAndThreeBots() {
  return {kHuman, PlayerIdentity("bot_0", "HARD BOT 1", "2", true),
          PlayerIdentity("bot_1", "EASY BOT 2", "3", true),
          PlayerIdentity("bot_2", "STD BOT 3", "4", true)};
}

GameState dealtGame(const std::vector<PlayerIdentity>& seats) {
  // A fresh generator with a fixed seed for each call, so the same seats get the same deal.
  std::mt19937_64 random(7);
  return GameSetupHelper::setupGame(seats, random).state;
}

// Copies one seat's player with the changes, then the list with that seat replaced, then the state
// around it; the state passed in stays as it was.
GameState withPlayer(const GameState& state, std::size_t seat, PlayerState::Changes changes) {
  return state.copyWith({.playerStates = state.playerStates().replaceAt(
                             seat, state.playerStates()[seat].copyWith(std::move(changes)))});
}

GlimmoraCard makeCard(std::string id, int tier, GemCounts cost, int points) {
  return GlimmoraCard(std::move(id), tier, points, Gem::blue, cost);
}

GamePageFixture::GamePageFixture(std::vector<PlayerIdentity> players,
                                 std::optional<GameState> first, bool online) {
  identity.setIdentity(kHuman);
  page.setIdentity(&identity);
  // The page's pause is only stored here, so nothing waiting on it goes on until the test calls
  // releasePause().
  page.setPause([this](std::function<void()> resume) { pauses.push_back(std::move(resume)); });
  page.setBotMover([this](BotDifficulty difficulty, const std::string& playerId,
                          const GameState& state, std::stop_token stop) {
    {
      // The mover may run on a pool thread while the test reads botCalls(). The lock ends with
      // this block, so a bot that thinks for long does not block that reader.
      std::lock_guard lock(botMutex_);
      botCalls_.push_back({difficulty, playerId, state.turnIndex()});
    }
    if (botThinksUntilStopped) {
      // Bounded, so a stop that never comes fails the test instead of hanging it.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Stays false when the deadline ended the loop, which is how a missing stop request shows.
      botStopped = stop.stop_requested();
    }
    return Action(Pass{playerId});
  });
  if (online) {
    givenRepository = std::make_unique<FakeGameRepository>(first);
    repository = givenRepository.get();
    page.setRepository(repository);
  } else {
    // The factory captures first by copy, since the page may call it after the constructor's
    // arguments are gone. The page takes ownership of what is made; repository only points at it.
    page.setRepositoryFactory([this, first](int) {
      auto made = std::make_unique<FakeGameRepository>(first);
      repository = made.get();
      return made;
    });
  }
  page.setPlayers(std::move(players));
  // Opened last: the identity, the pause, the bot and the repository must be in place before the
  // game starts.
  page.open(45);
  settle();
}

void GamePageFixture::releasePause() {
  // On an empty list this leaves releasePause() before front() is reached, but the calling test
  // runs on.
  ASSERT_FALSE(pauses.empty());
  auto resume = std::move(pauses.front());
  // Taken out of the list before it runs, because resuming may add the next pause to the same
  // vector.
  pauses.erase(pauses.begin());
  resume();
}

std::vector<BotCall> GamePageFixture::botCalls() const {
  std::lock_guard lock(botMutex_);
  return botCalls_;
}

void GamePageFixture::settle() {
  // Bot searches finish on the thread pool; their results and the queued states need a few
  // passes of the event loop.
  for (int pass = 0; pass < 5; ++pass) {
    // The searches are waited for first, so that the results they post are there to be delivered
    // below. A delivered state can start another search, which the next pass picks up.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QString GamePageFixture::lastMessage() const {
  return messages.isEmpty() ? QString() : messages.last().at(0).toString();
}

}  // namespace glimmora
