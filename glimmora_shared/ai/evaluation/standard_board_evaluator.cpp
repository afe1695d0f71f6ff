// Weights and noble closeness of the bots' evaluation.
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"

#include <algorithm>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

// Looks the player up by id, then adds weighted counts of points, bonuses, tokens and reserved
// cards to the noble closeness that evaluateNobleProximity works out from bonuses alone. One point
// weighs as much as ten bonuses.
double StandardBoardEvaluator::evaluate(const GameState& state, const std::string& playerId) const {
  const PlayerState* found = state.playerState(playerId);
  if (found == nullptr) {
    throw GameException("Player not found");
  }
  const PlayerState& player = *found;
  double score = kPointWeight * player.score();
  score += evaluateNobleProximity(player, state.nobles());
  score += kBonusWeight * player.bonuses().total();
  score += kTokenWeight * player.gems().total();
  score += kReservedWeight * static_cast<double>(player.reservedCards().size());
  return score;
}

double StandardBoardEvaluator::evaluateNobleProximity(const PlayerState& player,
                                                      const SharedList<Noble>& nobles) {
  double closeness = 0;
  for (const Noble& noble : nobles) {
    bool owned = std::any_of(player.nobles().begin(), player.nobles().end(),
                             [&](const Noble& mine) { return mine.id() == noble.id(); });
    if (owned) {
      continue;
    }
    int shortfall = 0;
    for (auto [gem, required] : noble.requirements()) {
      // Clamping each colour at zero stops a surplus from covering another colour: needing 4 and 4
      // with bonuses of 5 and 3 leaves a shortfall of 1, worth 40.
      shortfall += std::max(0, required - player.bonuses()[gem]);
    }
    // Closeness adds up over nobles, so one at shortfall 1 and another at 2 give 55; any other
    // shortfall adds nothing.
    if (shortfall == 1) {
      closeness += kNobleOneShortWeight;
    } else if (shortfall == 2) {
      closeness += kNobleTwoShortWeight;
    }
  }
  return closeness;
}

}  // namespace glimmora
