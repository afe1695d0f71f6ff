// Every legal action of a player worth considering: the move generator's list, plus the takes of
// one or two single tokens that no larger legal take contains (a short bank, a nearly full hand).
#pragma once

#include <string>
#include <vector>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// The move generator's moves in its order, then the smaller takes. Throws like the generator.
std::vector<Action> fullMoveList(const GameState& state, const std::string& playerId);

}  // namespace glimmora
