// The arena's summary of a run: per-seat results, Elo differences, game lengths, thinking times
// and speed, as tables or as one JSON object.
#pragma once

#include <string>
#include <vector>

#include "arena_elo.h"
#include "arena_options.h"
#include "arena_runner.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

struct SeatSummary {
  BotDifficulty difficulty;
  int games = 0;
  // A shared win counts 1/k for each of the k sharing seats.
  double wins = 0;
  double winRate = 0;
  double meanScore = 0;
};

struct ThinkingSummary {
  BotDifficulty difficulty;
  std::size_t moves = 0;
  double meanMs = 0;
  double p95Ms = 0;
  double maxMs = 0;
};

struct ArenaSummary {
  int games = 0;
  std::uint64_t seed = 0;
  int threads = 0;
  std::vector<SeatSummary> seats;
  double meanTurns = 0;
  int unfinished = 0;
  // In the order easy, standard, hard, expert; only difficulties that played.
  std::vector<ThinkingSummary> thinking;
  std::vector<EloEstimate> elo;
  double gamesPerSecond = 0;
};

ArenaSummary summarizeArena(const ArenaOptions& options, const std::vector<GameOutcome>& outcomes,
                            double seconds);

std::string arenaReportText(const ArenaSummary& summary);
Json arenaReportJson(const ArenaSummary& summary);

}  // namespace glimmora
