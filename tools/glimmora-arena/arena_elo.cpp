// Pairwise scores per game and their normal-approximation interval.
#include "arena_elo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmora {

namespace {

// Turns finished games into Elo differences. pairwiseElo picks each pair of difficulties that both
// have a seat and calls estimate, which uses compare to score every game from 0 to 1, averages the
// scores and puts an interval around the mean. The interval is computed on the score scale and
// only then are its ends converted by eloFromScore, so it need not be symmetric in Elo.
constexpr double kZ95 = 1.959964;

// 1 when entrant a finished ahead of b, 0.5 level, 0 behind.
double compare(const GameOutcome& outcome, std::size_t a, std::size_t b) {
  auto cardsOf = [&](std::size_t entrant) {
    return entrant < outcome.cards.size() ? outcome.cards[entrant] : 0;
  };
  if (outcome.scores[a] != outcome.scores[b]) {
    return outcome.scores[a] > outcome.scores[b] ? 1 : 0;
  }
  if (cardsOf(a) != cardsOf(b)) {
    return cardsOf(a) < cardsOf(b) ? 1 : 0;
  }
  return 0.5;
}

EloEstimate estimate(const ArenaOptions& options, const std::vector<GameOutcome>& outcomes,
                     BotDifficulty first, BotDifficulty second) {
  std::vector<double> perGame;
  for (const GameOutcome& outcome : outcomes) {
    if (!outcome.finished || outcome.scores.size() < options.seats.size()) {
      continue;
    }
    double total = 0;
    int comparisons = 0;
    for (std::size_t a = 0; a < options.seats.size(); ++a) {
      for (std::size_t b = 0; b < options.seats.size(); ++b) {
        if (options.seats[a] == first && options.seats[b] == second) {
          total += compare(outcome, a, b);
          ++comparisons;
        }
      }
    }
    // One expert against two hard bots, ahead of one and level with the other, scores 1.5 / 2 =
    // 0.75. pairwiseElo asks only for seated pairs, so comparisons is above 0.
    perGame.push_back(total / comparisons);
  }
  EloEstimate result{first, second, static_cast<int>(perGame.size())};
  if (perGame.empty()) {
    result.score = 0.5;
    result.low = -std::numeric_limits<double>::infinity();
    result.high = std::numeric_limits<double>::infinity();
    return result;
  }
  double n = static_cast<double>(perGame.size());
  double sum = 0;
  for (double score : perGame) {
    sum += score;
  }
  result.score = sum / n;
  double squares = 0;
  for (double score : perGame) {
    squares += (score - result.score) * (score - result.score);
  }
  // Scores 1, 0.5, 1, 0.5 have mean 0.75 and spread about 0.28: Elo 191, low about -23, high
  // infinite because the bound is capped at 1. A single game has no variance to use, so a spread
  // of 1 makes the interval cover everything.
  double spread = perGame.size() > 1 ? kZ95 * std::sqrt(squares / (n - 1) / n) : 1;
  result.elo = eloFromScore(result.score);
  result.low = eloFromScore(std::max(0.0, result.score - spread));
  result.high = eloFromScore(std::min(1.0, result.score + spread));
  return result;
}

}  // namespace

double eloFromScore(double score) {
  if (score <= 0) {
    return -std::numeric_limits<double>::infinity();
  }
  if (score >= 1) {
    return std::numeric_limits<double>::infinity();
  }
  return 400 * std::log10(score / (1 - score));
}

std::vector<EloEstimate> pairwiseElo(const ArenaOptions& options,
                                     const std::vector<GameOutcome>& outcomes) {
  std::vector<EloEstimate> estimates;
  // Walks the list backwards, with second always further on than first, so no pair comes up twice
  // or mirrored.
  for (auto first = kAllBotDifficulties.rbegin(); first != kAllBotDifficulties.rend(); ++first) {
    for (auto second = std::next(first); second != kAllBotDifficulties.rend(); ++second) {
      auto plays = [&](BotDifficulty difficulty) {
        return std::find(options.seats.begin(), options.seats.end(), difficulty) !=
               options.seats.end();
      };
      if (plays(*first) && plays(*second)) {
        estimates.push_back(estimate(options, outcomes, *first, *second));
      }
    }
  }
  return estimates;
}

}  // namespace glimmora
