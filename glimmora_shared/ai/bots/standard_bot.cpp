// One-ply simulation over the legal moves.
#include "glimmora_shared/ai/bots/standard_bot.h"

#include <limits>

#include "glimmora_shared/ai/bots/sim_placeholder.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

// Plays each legal move on its own engine started from the same state, so no trial affects
// another, and keeps the move whose resulting position the evaluator scores highest. A trial that
// throws, in the engine or the evaluator, is logged and skipped while the rest still compete.
Action StandardBot::computeNextMove(const GameState& state) {
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, playerId());
  if (moves.empty()) {
    return passAction();
  }
  auto target = std::make_shared<const PointsWinStrategy>(kSimulationTarget);
  const Action* best = nullptr;
  double bestScore = -std::numeric_limits<double>::infinity();
  for (const Action& move : moves) {
    try {
      // A bought or reserved card gets no replacement here: its slot simply stays empty.
      GlimmoraGameEngine engine(state, target);
      applySimulated(engine, move, kPlaceholderId);
      double score = evaluator_->evaluate(engine.state(), playerId());
      if (score > bestScore) {
        best = &move;
        bestScore = score;
      }
    } catch (const std::exception& error) {
      log_("Bot simulation error for move " + actionToJson(move).dump() + ": " + errorText(error));
    }
  }
  // No best exists when every trial threw; the last generated move is then returned, as the list
  // is known not to be empty.
  return best != nullptr ? *best : moves.back();
}

}  // namespace glimmora
