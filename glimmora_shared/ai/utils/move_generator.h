// Lists a player's legal moves in a fixed order: a fixed family of candidates, each kept only
// when the action validator accepts it, so the rules live in one place.
#pragma once

#include <string>
#include <vector>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class MoveGenerator {
 public:
  // Board buys, reserved buys, reservations (face-up, then piles), two-of-a-kind takes,
  // three-colour takes, then the takes of two and of one single token that no larger legal take
  // holds (a bank short of colours, a hand near the token limit), in that order. The list is
  // empty exactly when the player can do nothing but pass. Throws GameException "Player state
  // not found for {id}" when no player state has the id.
  static std::vector<Action> generateAllMoves(const GameState& state, const std::string& playerId);
};

}  // namespace glimmora
