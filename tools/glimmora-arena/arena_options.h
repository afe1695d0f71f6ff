// The arena's command line: which bots sit where, how many games, and how to report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_shared/ai/bot_difficulty.h"

namespace glimmora {

struct ArenaOptions {
  std::vector<BotDifficulty> seats;
  int games = 100;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  int threads = 1;
  int maxTurns = 400;
  // Simulated moves per expert decision; without it the expert thinks for its default time.
  std::optional<std::uint64_t> budget;
  bool json = false;
  // Game n seats the list rotated by n places, so each bot sits in each seat equally often.
  bool rotate = false;
  bool help = false;
  // Print the bots' behaviour signature instead of playing a match.
  bool signature = false;
};

// Reads the arguments after the program name; `cores` is the default thread count. Throws
// std::invalid_argument with a message for the user on anything it cannot use.
ArenaOptions parseArenaOptions(const std::vector<std::string>& args, int cores);

std::string arenaHelp(int cores);

}  // namespace glimmora
