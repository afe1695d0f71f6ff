// Plays the arena's games on several threads. Each game's seed depends only on the run's seed
// and the game's number, so a run replays whatever the thread count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arena_options.h"

namespace glimmora {

// One game's result. Everything is indexed by entrant, the bot's place in the --seats list,
// which is its seat unless the seats rotate.
struct GameOutcome {
  std::vector<int> scores;
  // Winning entrants of a finished game; empty when it did not finish.
  std::vector<std::size_t> winners;
  bool finished = false;
  int turns = 0;
  // Thinking time of every move.
  std::vector<std::vector<double>> thinkingMs;
  // Moves the engine rejected and failures that ended the game, as "game {n}: {error}".
  std::vector<std::string> errors;
  // Purchased cards at the end, which break ties in points.
  std::vector<int> cards;
};

std::uint64_t arenaGameSeed(std::uint64_t runSeed, int game);

// Plays options.games games; `progress` is called with the number of games done so far, from
// the worker threads (it must be thread-safe).
std::vector<GameOutcome> runArena(const ArenaOptions& options,
                                  const std::function<void(int done)>& progress = {});

}  // namespace glimmora
