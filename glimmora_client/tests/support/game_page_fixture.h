// A game page over a fake repository, with a pause the test releases by hand, a bot that records
// what it was asked and passes, and the page's messages and victory hand-offs recorded.
#pragma once

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "fake_game_repository.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

inline const PlayerIdentity kHuman{"human-uuid", "Ada", "avatar_1"};

// The human first, then three bots named as the bot setup names them.
std::vector<PlayerIdentity> humanAndThreeBots();

// A dealt game for the seats (fixed seed), turn at seat 0.
GameState dealtGame(const std::vector<PlayerIdentity>& seats);

// The state with one player's holdings replaced.
GameState withPlayer(const GameState& state, std::size_t seat, PlayerState::Changes changes);

// A card with the given id, tier and cost.
GlimmoraCard makeCard(std::string id, int tier, GemCounts cost, int points = 0);

struct BotCall {
  BotDifficulty difficulty;
  std::string playerId;
  int turnIndex;
};

class GamePageFixture {
 public:
  // Opens a local page (its repository made by the page's factory) or, with `online`, a page
  // handed the repository and no players.
  GamePageFixture(std::vector<PlayerIdentity> players, std::optional<GameState> first,
                  bool online = false);

  // The handed-in repository and the identity outlive the page, as they do in the program.
  std::unique_ptr<FakeGameRepository> givenRepository;
  IdentityCell identity;
  GamePageState page;
  FakeGameRepository* repository = nullptr;
  QSignalSpy messages{&page, &GamePageState::message};
  QSignalSpy gameOvers{&page, &GamePageState::gameOver};
  QSignalSpy sounds{&page, &GamePageState::soundRequested};

  // Pauses waiting to be released, oldest first.
  std::vector<std::function<void()>> pauses;
  void releasePause();

  std::vector<BotCall> botCalls() const;
  // With this set before a bot's pause ends, the bot thinks until the page asks it to stop, and
  // botStopped says whether it was asked.
  bool botThinksUntilStopped = false;
  std::atomic<bool> botStopped = false;
  // Lets queued deliveries and finished bot searches reach the page.
  void settle();
  // The last message's text, or empty.
  QString lastMessage() const;

 private:
  mutable std::mutex botMutex_;
  std::vector<BotCall> botCalls_;
};

}  // namespace glimmora
