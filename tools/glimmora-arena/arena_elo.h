// Elo differences between the arena's difficulties, from how often one finishes ahead of the
// other: in each finished game every bot of one difficulty is compared with every bot of the
// other (more points first, then fewer purchased cards), and the game scores the share of
// those comparisons won, a tie counting half.
#pragma once

#include <vector>

#include "arena_options.h"
#include "arena_runner.h"

namespace glimmora {

struct EloEstimate {
  BotDifficulty first;
  BotDifficulty second;
  // Finished games in which both played.
  int games = 0;
  // Mean per-game score of `first` against `second`, from 0 to 1.
  double score = 0;
  // first's rating minus second's, with the 95 % interval from the spread of the per-game
  // scores; an infinity where the score (or a bound) is 0 or 1.
  double elo = 0;
  double low = 0;
  double high = 0;
};

// The Elo difference that the expected score `score` stands for: 400 log10(score / (1 - score)).
double eloFromScore(double score);

// One estimate for each pair of different difficulties among the seats, in difficulty order
// (first the later, stronger-named one: expert before hard).
std::vector<EloEstimate> pairwiseElo(const ArenaOptions& options,
                                     const std::vector<GameOutcome>& outcomes);

}  // namespace glimmora
