// Children are expanded and scored before they are searched, best first for the side to move,
// so the cut-offs come early; at the root the previous depth's order is kept.
#include "glimmora_shared/ai/bots/expert_search.h"

#include <algorithm>
#include <limits>

#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/ai/utils/unseen_cards.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"

namespace glimmora {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The clock is read once per this many simulated moves (some 50 microseconds of work), so a
// decision overruns its time limit by little more than the scheduler's delays.
constexpr std::uint64_t kClockInterval = 16;

// Raised inside the search when the budget is spent; the root catches it.
struct OutOfBudget {};

}  // namespace

ExpertSearch::ExpertSearch(const GameState& root, std::size_t seat, const ExpertBudget& budget,
                           std::mt19937_64& random)
    : root_(root),
      seat_(seat),
      budget_(budget),
      target_(std::make_shared<const PointsWinStrategy>(kWinningPoints)),
      deadline_(std::chrono::steady_clock::now() + budget.timeLimit) {
  // One sample per tier for the whole decision keeps the tree consistent.
  auto unseen = unseenCards(root);
  for (int tier = 1; tier <= 3; ++tier) {
    drawnCards_.push_back(sampleUnseenCard(unseen, tier, random));
  }
}

void ExpertSearch::spend() {
  ++report_.work;
  if (budget_.stop.stop_requested()) {
    throw OutOfBudget{};
  }
  if (budget_.work) {
    if (report_.work > *budget_.work) {
      throw OutOfBudget{};
    }
  } else if (report_.work % kClockInterval == 0 && std::chrono::steady_clock::now() >= deadline_) {
    throw OutOfBudget{};
  }
}

GameState ExpertSearch::apply(const GameState& state, const Action& move) {
  spend();
  GlimmoraGameEngine engine(state, target_);
  if (const auto* reserve = std::get_if<ReserveFromPile>(&move)) {
    int tier = std::clamp(reserve->tier, 1, 3);
    engine.applyAction(move, drawnCards_[static_cast<std::size_t>(tier - 1)]);
  } else {
    engine.applyAction(move);
  }
  return engine.state();
}

std::vector<ExpertSearch::Child> ExpertSearch::expand(const GameState& state,
                                                      const std::vector<Action>& moves,
                                                      bool maximise) {
  std::vector<Child> children;
  children.reserve(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    try {
      GameState next = apply(state, moves[i]);
      double score = evaluator_.evaluateSeat(next, seat_);
      children.push_back(Child{std::move(next), i, score});
    } catch (const std::exception&) {
      // A move the engine refuses is no choice.
    }
  }
  std::stable_sort(children.begin(), children.end(), [&](const Child& a, const Child& b) {
    return maximise ? a.score > b.score : a.score < b.score;
  });
  return children;
}

double ExpertSearch::search(const GameState& state, int depth, double alpha, double beta) {
  if (depth <= 0 || state.status() == GameStatus::finished) {
    return evaluator_.evaluateSeat(state, seat_);
  }
  const PlayerState* mover = state.currentPlayer();
  if (mover == nullptr) {
    return evaluator_.evaluateSeat(state, seat_);
  }
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, mover->playerId());
  if (moves.empty()) {
    moves.push_back(Pass{mover->playerId()});
  }
  const bool maximise = static_cast<std::size_t>(state.turnIndex()) == seat_;
  std::vector<Child> children = expand(state, moves, maximise);
  if (children.empty()) {
    return evaluator_.evaluateSeat(state, seat_);
  }
  double value = maximise ? -kInfinity : kInfinity;
  for (const Child& child : children) {
    double score = depth == 1 ? child.score : search(child.state, depth - 1, alpha, beta);
    if (maximise) {
      value = std::max(value, score);
      alpha = std::max(alpha, value);
    } else {
      value = std::min(value, score);
      beta = std::min(beta, value);
    }
    if (beta <= alpha) {
      break;
    }
  }
  return value;
}

const Action& ExpertSearch::bestMove(const std::vector<Action>& moves) {
  std::vector<Child> order;
  try {
    order = expand(root_, moves, true);
  } catch (const OutOfBudget&) {
    return moves.front();
  }
  if (order.empty()) {
    return moves.front();
  }
  report_.depth = 1;
  for (int depth = 2; depth <= ExpertBot::kMaxDepth; ++depth) {
    std::vector<Child> searched;
    double alpha = -kInfinity;
    try {
      for (Child& child : order) {
        child.score = search(child.state, depth - 1, alpha, kInfinity);
        alpha = std::max(alpha, child.score);
        searched.push_back(child);
      }
    } catch (const OutOfBudget&) {
      // A partial depth still counts when its first move, the best of the last depth, was
      // searched: any move found better at this depth really is better.
      if (!searched.empty()) {
        auto best =
            std::max_element(searched.begin(), searched.end(),
                             [](const Child& a, const Child& b) { return a.score < b.score; });
        if (best->move != order.front().move && best->score > searched.front().score) {
          return moves[best->move];
        }
      }
      return moves[order.front().move];
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Child& a, const Child& b) { return a.score > b.score; });
    report_.depth = depth;
    if (std::abs(order.front().score) >= ExpertEvaluator::kWin / 2) {
      break;  // the game's outcome is decided within the horizon
    }
  }
  return moves[order.front().move];
}

}  // namespace glimmora
