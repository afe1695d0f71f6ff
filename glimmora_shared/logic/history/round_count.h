// The round a game screen shows in its header. A round ends when the turn passes from the last
// seat back to the first, so round n is the one in which every seat plays its n-th turn.
#pragma once

#include <span>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// The earliest round consistent with one state, for a page that joins a game under way (or
// rejoins after missing states). Each seat has had at least as many turns as the moves its
// holdings prove: one per purchased card, one per reserved card still in hand (at least one per
// gold held), and one per three tokens it took, counting the tokens it holds and those its
// purchases cost beyond its bonuses at the time of buying, less at most one gold per proven
// reserve. Passes and timed-out turns leave no trace, and a card bought from the hand may also
// have cost a reserve turn, so a game can be further along than this says, never behind it. A
// freshly dealt game is in round 1; a finished game is in the round that ended it.
int roundAtJoin(const GameState& state);

// The round at `after`, for a page that showed `round` at the state `before` it saw last: the
// same when no turn ended between them; one more when the turn came to the same or a lower seat
// (the last seat's turn ended: once, as far as two states can tell), except when that ended the
// game; never less than roundAtJoin(after), which makes up for some missed rounds; and counted
// afresh when `after` belongs to another game.
int nextRound(int round, const GameState& before, const GameState& after);

// The round at the last of the states a page has seen, in the order seen: the first one counted
// by roundAtJoin, each later one by nextRound. 1 before any state.
int roundOf(std::span<const GameState> seen);

}  // namespace glimmora
