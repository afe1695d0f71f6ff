// Which player a finished game presents as its winner.
#pragma once

#include <optional>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// The player with the most points; on a tie the one with fewer purchased cards; if still tied,
// the earlier seat. None only for a state without players.
std::optional<PlayerState> chooseWinner(const GameState& state);

}  // namespace glimmora
