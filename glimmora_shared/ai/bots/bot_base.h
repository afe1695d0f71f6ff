// The common base of the computer players: bound to one player id, it turns the current state
// into the move that player plays. Bots keep no game state between calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// Where bots write their diagnostic lines; the default writes to standard error.
using BotLog = std::function<void(const std::string& line)>;
void writeBotLogToStderr(const std::string& line);

// A fresh random source: seeded with `seed` when given (reproducible tools and tests), from the
// system otherwise.
std::mt19937_64 makeBotRandom(std::optional<std::uint64_t> seed);

class BotBase {
 public:
  explicit BotBase(std::string playerId) : playerId_(std::move(playerId)) {}
  virtual ~BotBase() = default;

  const std::string& playerId() const { return playerId_; }

  // The move for this bot's player; the pass action when it has no legal move. Synchronous and
  // sequential; errors of the move generator (no player state for the id) reach the caller.
  virtual Action computeNextMove(const GameState& state) = 0;

  // The pass of this bot's player.
  Action passAction() const;

 private:
  std::string playerId_;
};

}  // namespace glimmora
