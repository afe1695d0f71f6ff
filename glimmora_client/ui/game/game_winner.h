// The final standings of a game, and with them which player it presents as its winner.
#pragma once

#include <QVariantList>
#include <optional>
#include <vector>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// The players from first to last: more points first; on a tie fewer purchased cards first; if
// still tied, the earlier seat. The first is the winner; empty only for a state without players.
std::vector<PlayerState> rankPlayers(const GameState& state);

// The standings the victory screen shows: the ranked players, each {rank, playerId, name, points,
// cards, nobles, isLocal}, named as `seats` name them (by id when no seat does).
QVariantList standingsData(const GameState& state, const std::vector<PlayerIdentity>& seats,
                           const std::optional<PlayerIdentity>& me);

}  // namespace glimmora
