// One game between bots from deal to finish, without a screen: the standard deal, the hidden
// piles drawing cards as a local game does, and a bot per seat. Used by the arena, the
// benchmarks and the whole-game tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/ai/bots/bot_base.h"
#include "glimmora_shared/ai/bots/expert_bot.h"
#include "glimmora_shared/logic/utils/card_piles.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// What one turn did, reported after it was applied.
struct BotTurn {
  std::size_t seat;
  BotDifficulty difficulty;
  // The bot's move and the card its pile gave it, as the engine received them.
  const Action& action;
  const std::optional<GlimmoraCard>& drawn;
  std::chrono::nanoseconds thinking;
  // The engine's refusal when it rejected the move (the turn then timed out); empty otherwise.
  std::string error;
  const GameState& state;
  const CardPiles& piles;
};

struct BotGameResult {
  GameState finalState;
  // Seat turns played, timed-out ones included.
  int turns;
  bool finished;
};

class BotGame {
 public:
  // Seat i is "bot_{i}". The seed fixes the deal and every bot's random choices; `budget` bounds
  // each expert seat's thinking.
  BotGame(std::vector<BotDifficulty> seats, std::uint64_t seed, const ExpertBudget& budget = {});

  // Plays until the game is finished or `maxTurns` seat turns have passed.
  BotGameResult play(int maxTurns, const std::function<void(const BotTurn&)>& afterTurn = {});

  const GameState& initialState() const { return initialState_; }

 private:
  struct Deal {
    std::vector<BotDifficulty> seats;
    GameSetupResult setup;
    std::vector<std::uint64_t> botSeeds;
  };
  static Deal deal(std::vector<BotDifficulty> seats, std::uint64_t seed);
  BotGame(Deal deal, const ExpertBudget& budget);

  std::vector<BotDifficulty> seats_;
  std::vector<std::unique_ptr<BotBase>> bots_;
  GameState initialState_;
  CardPiles piles_;
};

// The winning seats of a finished game: most points, then fewest purchased cards; a tie after
// that is shared.
std::vector<std::size_t> winningSeats(const GameState& state);

}  // namespace glimmora
