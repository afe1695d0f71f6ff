// The expert bot's evaluation, in prestige points: what each player holds and how close it is to
// its next cards and nobles, the bot's standing measured against its strongest opponent. A finished
// game is worth a win or a loss outright.
#pragma once

#include <cstddef>

#include "glimmora_shared/ai/evaluation/board_evaluator.h"

namespace glimmora {

class ExpertEvaluator final : public BoardEvaluator {
 public:
  // A won game outweighs any standing; the final margin breaks ties between wins.
  static constexpr double kWin = 1000;

  // The standing of `playerId` minus the best standing among the others; throws GameException
  // "Player not found" for an id without a player state.
  double evaluate(const GameState& state, const std::string& playerId) const override;
  // The same for the player at `seat` (an index into playerStates).
  double evaluateSeat(const GameState& state, std::size_t seat) const;

  // One player's standing: points, plus the worth of its bonuses, tokens, reserved cards and the
  // nobles and cards within its reach. `phase` runs from 0 at the start to 1 when someone is at
  // the winning score; engine-building counts less as it grows.
  static double standing(const GameState& state, const PlayerState& player, double phase);
};

}  // namespace glimmora
