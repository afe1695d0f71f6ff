// Scores a position from one player's point of view; higher is better for that player.
#pragma once

#include <string>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class BoardEvaluator {
 public:
  virtual ~BoardEvaluator() = default;
  virtual double evaluate(const GameState& state, const std::string& playerId) const = 0;
};

}  // namespace glimmora
