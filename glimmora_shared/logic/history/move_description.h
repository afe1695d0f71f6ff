// Tells what happened between two states of a game, from the states alone: what the game log
// shows, offline and online alike (online a client sees nothing but states).
#pragma once

#include <vector>

#include "glimmora_shared/logic/history/move_event.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// The events that turned `before` into `after`, in the order they happened:
//  - nothing when no turn ended between them (the same state, or only the draft changed);
//  - otherwise the move of the seat whose turn it was in `before` (take, buy, reserve or pass),
//    then a noble's visit to that seat if one came, then "finished" if the game ended;
//  - only "resumed" when `after` is not what one move of that seat makes of `before` (a rejoin,
//    missed updates, another game, a state no game reaches).
// A pass and a turn that ran out leave the same trace, so both are told as a pass. A take never
// gives tokens back (the rules refuse a take past ten tokens rather than ask for a return), so a
// change in which the seat both gains and loses tokens without a card changing hands is not one
// move and is told as "resumed".
// Both states may come from outside: nothing about them is trusted, and nothing is thrown.
std::vector<MoveEvent> describeMove(const GameState& before, const GameState& after);

// Whether no turn ended between the two states: they are equal but for the staged draft.
bool noTurnEnded(const GameState& before, const GameState& after);

}  // namespace glimmora
