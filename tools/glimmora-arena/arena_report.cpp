// Statistics and formatting of an arena run.
#include "arena_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace glimmora {

namespace {

// Nearest rank: the smallest sample that at least 95 % of the samples do not exceed.
double percentile95(std::vector<double> samples) {
  if (samples.empty()) {
    return 0;
  }
  std::sort(samples.begin(), samples.end());
  auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(samples.size())));
  return samples[std::max<std::size_t>(rank, 1) - 1];
}

std::string format(const char* pattern, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

std::string seatList(const std::vector<SeatSummary>& seats) {
  std::string list;
  for (const SeatSummary& seat : seats) {
    list += (list.empty() ? "" : ",") + std::string(botDifficultyName(seat.difficulty));
  }
  return list;
}

// "151" or "150.5"
std::string winsText(double wins) {
  double whole = std::round(wins);
  return std::abs(wins - whole) < 1e-9 ? format("%.0f", whole) : format("%.1f", wins);
}

// "+412", "-37", "+inf"
std::string eloText(double elo) {
  if (std::isinf(elo)) {
    return elo > 0 ? "+inf" : "-inf";
  }
  return format("%+.0f", elo);
}

// JSON has no infinities: an unbounded difference is null.
Json eloJson(double elo) {
  return std::isinf(elo) ? Json(nullptr) : Json(elo);
}

}  // namespace

ArenaSummary summarizeArena(const ArenaOptions& options, const std::vector<GameOutcome>& outcomes,
                            double seconds) {
  ArenaSummary summary;
  summary.games = static_cast<int>(outcomes.size());
  summary.seed = options.seed;
  summary.threads = options.threads;
  for (BotDifficulty difficulty : options.seats) {
    summary.seats.push_back(SeatSummary{difficulty, summary.games});
  }
  std::vector<std::vector<double>> thinking(kAllBotDifficulties.size());
  long totalTurns = 0;
  for (const GameOutcome& outcome : outcomes) {
    totalTurns += outcome.turns;
    if (!outcome.finished) {
      ++summary.unfinished;
    }
    for (std::size_t seat = 0; seat < summary.seats.size(); ++seat) {
      summary.seats[seat].meanScore += seat < outcome.scores.size() ? outcome.scores[seat] : 0;
      if (seat < outcome.thinkingMs.size()) {
        auto& samples = thinking[static_cast<std::size_t>(options.seats[seat])];
        samples.insert(samples.end(), outcome.thinkingMs[seat].begin(),
                       outcome.thinkingMs[seat].end());
      }
    }
    for (std::size_t seat : outcome.winners) {
      summary.seats[seat].wins += 1.0 / static_cast<double>(outcome.winners.size());
    }
  }
  if (summary.games > 0) {
    summary.meanTurns = static_cast<double>(totalTurns) / summary.games;
    for (SeatSummary& seat : summary.seats) {
      seat.winRate = seat.wins / summary.games;
      seat.meanScore /= summary.games;
    }
  }
  for (BotDifficulty difficulty : kAllBotDifficulties) {
    const auto& samples = thinking[static_cast<std::size_t>(difficulty)];
    if (std::find(options.seats.begin(), options.seats.end(), difficulty) == options.seats.end()) {
      continue;
    }
    double total = 0;
    double longest = 0;
    for (double sample : samples) {
      total += sample;
      longest = std::max(longest, sample);
    }
    summary.thinking.push_back(
        ThinkingSummary{difficulty, samples.size(),
                        samples.empty() ? 0 : total / static_cast<double>(samples.size()),
                        percentile95(samples), longest});
  }
  summary.elo = pairwiseElo(options, outcomes);
  summary.gamesPerSecond = seconds > 0 ? summary.games / seconds : 0;
  return summary;
}

std::string arenaReportText(const ArenaSummary& summary) {
  std::string text = format("%d games, seats %s, seed %llu, %d threads\n\n", summary.games,
                            seatList(summary.seats).c_str(),
                            static_cast<unsigned long long>(summary.seed), summary.threads);
  text += "seat  difficulty  games     wins  win rate  mean score\n";
  for (std::size_t i = 0; i < summary.seats.size(); ++i) {
    const SeatSummary& seat = summary.seats[i];
    text += format("%4zu  %-10s  %5d  %7s  %6.1f %%  %10.2f\n", i + 1,
                   std::string(botDifficultyName(seat.difficulty)).c_str(), seat.games,
                   winsText(seat.wins).c_str(), 100 * seat.winRate, seat.meanScore);
  }
  text += format("\nmean turns per game  %.1f\n", summary.meanTurns);
  text += format("unfinished games     %d\n\n", summary.unfinished);
  text += "difficulty   moves  mean think  p95 think   max think\n";
  for (const ThinkingSummary& thinking : summary.thinking) {
    text += format("%-10s  %6zu  %7.3f ms  %6.3f ms  %7.3f ms\n",
                   std::string(botDifficultyName(thinking.difficulty)).c_str(), thinking.moves,
                   thinking.meanMs, thinking.p95Ms, thinking.maxMs);
  }
  if (!summary.elo.empty()) {
    text += "\npair                   games  score  Elo difference (95 % interval)\n";
    for (const EloEstimate& elo : summary.elo) {
      std::string pair = std::string(botDifficultyName(elo.first)) + " vs " +
                         std::string(botDifficultyName(elo.second));
      text += format("%-21s  %5d  %5.3f  %s (%s to %s)\n", pair.c_str(), elo.games, elo.score,
                     eloText(elo.elo).c_str(), eloText(elo.low).c_str(), eloText(elo.high).c_str());
    }
  }
  text += format("\ngames per second     %.2f\n", summary.gamesPerSecond);
  return text;
}

Json arenaReportJson(const ArenaSummary& summary) {
  Json seats = Json::array();
  for (std::size_t i = 0; i < summary.seats.size(); ++i) {
    const SeatSummary& seat = summary.seats[i];
    seats.push_back({{"seat", i + 1},
                     {"difficulty", std::string(botDifficultyName(seat.difficulty))},
                     {"games", seat.games},
                     {"wins", seat.wins},
                     {"winRate", seat.winRate},
                     {"meanScore", seat.meanScore}});
  }
  Json thinking = Json::object();
  for (const ThinkingSummary& entry : summary.thinking) {
    thinking[std::string(botDifficultyName(entry.difficulty))] = {{"moves", entry.moves},
                                                                  {"meanMs", entry.meanMs},
                                                                  {"p95Ms", entry.p95Ms},
                                                                  {"maxMs", entry.maxMs}};
  }
  Json elo = Json::array();
  for (const EloEstimate& entry : summary.elo) {
    elo.push_back({{"first", std::string(botDifficultyName(entry.first))},
                   {"second", std::string(botDifficultyName(entry.second))},
                   {"games", entry.games},
                   {"score", entry.score},
                   {"elo", eloJson(entry.elo)},
                   {"low", eloJson(entry.low)},
                   {"high", eloJson(entry.high)}});
  }
  return Json{{"games", summary.games},
              {"seed", summary.seed},
              {"threads", summary.threads},
              {"seats", seats},
              {"meanTurns", summary.meanTurns},
              {"unfinishedGames", summary.unfinished},
              {"thinking", thinking},
              {"elo", elo},
              {"gamesPerSecond", summary.gamesPerSecond}};
}

}  // namespace glimmora
