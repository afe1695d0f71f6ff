// The expert bot's search over one decision: alpha-beta in turn order, deepened one seat turn
// at a time while the budget lasts. Every opponent is assumed to play against the bot.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "glimmora_shared/ai/bots/expert_bot.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"

namespace glimmora {

class ExpertSearch {
 public:
  // `root` is the state to move from; `seat` the bot's index in its player states; `random`
  // draws the card a simulated blind reserve takes.
  ExpertSearch(const GameState& root, std::size_t seat, const ExpertBudget& budget,
               std::mt19937_64& random);

  // The best of `moves` (the bot's legal moves, at least one) after the deepest search the
  // budget allows; the first move when the budget does not even cover one look at each.
  const Action& bestMove(const std::vector<Action>& moves);

  const ExpertSearchReport& report() const { return report_; }

 private:
  struct Child {
    GameState state;
    std::size_t move;
    double score;
  };

  // The value for the bot of `state` searched `depth` more seat turns.
  double search(const GameState& state, int depth, double alpha, double beta);
  // The successors of `state` by `moves`, each with its static score, best first for the
  // player to move. Moves the engine refuses are left out.
  std::vector<Child> expand(const GameState& state, const std::vector<Action>& moves,
                            bool maximise);
  GameState apply(const GameState& state, const Action& move);
  // Throws when the work or time runs out or a stop is asked.
  void spend();

  const GameState& root_;
  std::size_t seat_;
  const ExpertBudget& budget_;
  std::shared_ptr<const WinStrategy> target_;
  ExpertEvaluator evaluator_;
  // The sampled card of each tier's pile, tiers 1 to 3.
  std::vector<GlimmoraCard> drawnCards_;
  std::chrono::steady_clock::time_point deadline_;
  ExpertSearchReport report_;
};

}  // namespace glimmora
