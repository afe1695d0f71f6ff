// Random choice among the legal moves.
#include "glimmora_shared/ai/bots/easy_bot.h"

#include "glimmora_shared/ai/utils/move_generator.h"

namespace glimmora {

// Draws one of the generated moves with random_, whose state carries over between calls.
Action EasyBot::computeNextMove(const GameState& state) {
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, playerId());
  if (moves.empty()) {
    return passAction();
  }
  // Both bounds are inclusive; with no moves, size() - 1 would wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  return std::move(moves[pick(random_)]);
}

}  // namespace glimmora
