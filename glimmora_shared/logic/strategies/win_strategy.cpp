// The points target.
#include "glimmora_shared/logic/strategies/win_strategy.h"

namespace glimmora {

// Stops at the first player whose score reaches the target, equality included; without players
// nobody has won.
bool PointsWinStrategy::isWon(const GameState& state) const {
  for (const PlayerState& player : state.playerStates()) {
    if (player.score() >= targetPoints_) {
      return true;
    }
  }
  return false;
}

}  // namespace glimmora
