// How large the numbers in a game state may be. No count, price, score or pile in a game comes
// near the limit; a state holding more, or a negative number, cannot come from a game. The rules
// add and subtract these numbers freely, so every state read from outside is checked against the
// limit before the engine, the validator or a bot works on it: that keeps their sums clear of
// integer overflow.
#pragma once

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

inline constexpr int kLargestStateNumber = 1 << 20;

// True when every token count, bonus, score, card price, noble requirement and pile size of the
// state lies in 0..kLargestStateNumber.
bool withinStateLimits(const GameState& state);

}  // namespace glimmora
