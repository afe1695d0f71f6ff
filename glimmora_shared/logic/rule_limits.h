// The numbers of the rules that every side checks against: the validator, the screen's
// selection, the bots of the tests and the load tool's quick player.
#pragma once

#include <cstddef>

namespace glimmora {

// Tokens a player may hold at the end of a turn, gold included.
inline constexpr int kMaxTokensHeld = 10;
// Cards a player may hold reserved.
inline constexpr std::size_t kMaxReservedCards = 3;
// Different colours one take of single tokens may hold.
inline constexpr std::size_t kMaxColoursTaken = 3;
// Two tokens of one colour come only from a pile of at least this many.
inline constexpr int kPairPileMinimum = 4;

}  // namespace glimmora
