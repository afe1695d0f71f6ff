// Depth-limited alpha-beta over simulated engines.
#include "glimmora_shared/ai/bots/hard_bot.h"

#include <algorithm>
#include <limits>

#include "glimmora_shared/ai/bots/sim_placeholder.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/engine/game_engine.h"

namespace glimmora {

namespace {

// computeNextMove hands each legal root move to alphaBeta, which plays it on an engine built from
// the given state, then either scores the position or recurses over the replies of the seat whose
// turn comes next. Scores are from this bot's side at every level, so its own turns maximise and
// any other seat's turns minimise, however many opponents sit between.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

HardBot::HardBot(std::string playerId, std::shared_ptr<const BoardEvaluator> evaluator, int depth,
                 std::optional<std::uint64_t> seed)
    : BotBase(std::move(playerId)),
      evaluator_(std::move(evaluator)),
      depth_(depth),
      random_(makeBotRandom(seed)),
      simulationTarget_(std::make_shared<const PointsWinStrategy>(kSimulationTarget)) {}

Action HardBot::computeNextMove(const GameState& state) {
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, playerId());
  if (moves.empty()) {
    return passAction();
  }
  std::shuffle(moves.begin(), moves.end(), random_);
  const Action* best = nullptr;
  double bestScore = -kInfinity;
  for (const Action& move : moves) {
    // Each root move gets the full window: the best score so far is not passed down.
    double score = alphaBeta(state, move, depth_ - 1, true, -kInfinity, kInfinity);
    // The strict comparison keeps the first of equal scores, so the shuffled order decides ties. A
    // refused move scores minus infinity and cannot replace the null best.
    if (score > bestScore) {
      best = &move;
      bestScore = score;
    }
  }
  return best != nullptr ? *best : moves.front();
}

double HardBot::alphaBeta(const GameState& state, const Action& move, int remaining,
                          bool moverIsBot, double alpha, double beta) const {
  GlimmoraGameEngine engine(state, simulationTarget_);
  try {
    applySimulated(engine, move, kPlaceholderId);
  } catch (const std::exception&) {
    // An unplayable move is never the one chosen by the side that made it.
    return moverIsBot ? -kInfinity : kInfinity;
  }
  const GameState& next = engine.state();
  // With the default depth of 2, a root move arrives with remaining 1 and its replies with 0, so
  // leaves lie one bot move and one reply deep.
  if (remaining <= 0 || next.status() == GameStatus::finished) {
    return evaluator_->evaluate(next, playerId());
  }
  // A state read from outside may have no seat at turnIndex; then nobody can reply.
  const PlayerIdentity* seat = next.seatAtTurn();
  if (seat == nullptr) {
    return evaluator_->evaluate(next, playerId());
  }
  const std::string& toMove = seat->uuid();
  std::vector<Action> replies = MoveGenerator::generateAllMoves(next, toMove);
  // Having no legal move ends the line here: no pass is simulated, even with depth left.
  if (replies.empty()) {
    return evaluator_->evaluate(next, playerId());
  }
  if (toMove == playerId()) {
    double value = -kInfinity;
    for (const Action& reply : replies) {
      value = std::max(value, alphaBeta(next, reply, remaining - 1, true, alpha, beta));
      alpha = std::max(alpha, value);
      if (beta <= alpha) {
        break;
      }
    }
    return value;
  }
  double value = kInfinity;
  for (const Action& reply : replies) {
    // A refused reply returns plus infinity, so the minimum ignores it beside any playable one.
    value = std::min(value, alphaBeta(next, reply, remaining - 1, false, alpha, beta));
    beta = std::min(beta, value);
    if (beta <= alpha) {
      break;
    }
  }
  return value;
}

}  // namespace glimmora
