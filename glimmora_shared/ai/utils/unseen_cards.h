// The cards a player cannot see: the standard deck less every card face up, bought or reserved.
// What lies in the piles is some arrangement of these; which one, no player knows.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// Per tier (index 0 for tier 1), in the standard deck's table order.
std::array<std::vector<GlimmoraCard>, 3> unseenCards(const GameState& state);

// One card of the tier drawn at random from `unseen`; a blank card of the tier (no points, a
// white bonus, no cost) when none is left, as in a game dealt from another deck.
GlimmoraCard sampleUnseenCard(const std::array<std::vector<GlimmoraCard>, 3>& unseen, int tier,
                              std::mt19937_64& random);

}  // namespace glimmora
