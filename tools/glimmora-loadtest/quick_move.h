// The load clients' play: a legal move picked from the scanned state at once, without search,
// so that a client costs far less than the server it measures. It buys the best card it can
// afford, else takes gems toward the card nearest to affordable, else reserves, else passes;
// bot games played this way end in about as many turns as the easy bot's.
#pragma once

#include <string>
#include <string_view>

#include "state_scan.h"

namespace glimmora::loadtest {

// The whole "game_action" message for the seat on turn.
std::string quickMove(const ScannedState& state, std::string_view playerId);

}  // namespace glimmora::loadtest
