// The bots' evaluation: a weighted sum of the player's own assets plus a bonus for nobles the
// player is close to. Other players' holdings do not enter it. Stateless.
#pragma once

#include "glimmora_shared/ai/evaluation/board_evaluator.h"

namespace glimmora {

class StandardBoardEvaluator final : public BoardEvaluator {
 public:
  static constexpr double kPointWeight = 100;
  static constexpr double kNobleOneShortWeight = 40;
  static constexpr double kNobleTwoShortWeight = 15;
  static constexpr double kBonusWeight = 10;
  static constexpr double kTokenWeight = 1;
  static constexpr double kReservedWeight = 2;

  // Throws GameException "Player not found" for an id without a player state.
  double evaluate(const GameState& state, const std::string& playerId) const override;

  // Closeness to the board nobles the player does not own yet.
  static double evaluateNobleProximity(const PlayerState& player, const SharedList<Noble>& nobles);
};

}  // namespace glimmora
