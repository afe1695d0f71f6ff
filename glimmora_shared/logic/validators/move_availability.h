// Whether anyone at the table can still do more than pass: the rule that ends a game nobody can
// move in.
#pragma once

#include <cstddef>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// Whether the seat at `seat`, were it its turn, has a legal move other than a pass (taking
// nothing counts as a pass).
bool canMove(const GameState& state, std::size_t seat);

// Whether any seat can. Passes change nothing a seat's choices depend on, so once this is false
// it stays false for the rest of the game.
bool someoneCanMove(const GameState& state);

}  // namespace glimmora
