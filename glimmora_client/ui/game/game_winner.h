// The final standings of a game, and with them which player it presents as its winner.
#pragma once

#include <vector>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// The players from first to last: more points first; on a tie fewer purchased cards first; if
// still tied, the earlier seat. The first is the winner; empty only for a state without players.
std::vector<PlayerState> rankPlayers(const GameState& state);

}  // namespace glimmora
