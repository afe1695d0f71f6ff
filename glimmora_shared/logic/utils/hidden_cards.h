// What one person at the table may see of a game: a card reserved from a pile is seen by its
// holder alone until it is bought or the game ends; everyone else sees the hidden card of its
// tier in its place. States sent to a player or a watcher, and the log drawn from them, go
// through here.
#pragma once

#include <cstddef>
#include <optional>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// Who a state is shown to: the seat's index in playerStates, or nothing for a watcher.
using Recipient = std::optional<std::size_t>;

// Whether the state holds a card the recipient may not see: another seat's pile reservation in
// a game not yet finished. When false, the state itself is what the recipient may be shown.
bool hidesCardsFrom(const GameState& state, Recipient recipient);

// The state as the recipient may see it: in every other seat's hand, each pile reservation
// replaced in place by the hidden card of its tier, and that seat's list of pile reservations
// emptied. Everything else is shared with `state`; when nothing is hidden from the recipient the
// result is `state` itself.
GameState stateSeenBy(const GameState& state, Recipient recipient);

// The player with every pile reservation replaced by the hidden card of its tier: the player as
// everyone else sees them.
PlayerState withPileReservationsHidden(const PlayerState& player);

}  // namespace glimmora
