// The hidden piles as a saved game keeps them: card ids of the standard deck, read back strictly
// and checked against the state they were saved with. A damaged or edited file can neither slip
// in a card of its own making nor put one card in two places.
#pragma once

#include <array>
#include <vector>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// Tiers 1 to 3, bottom first: the last card is the top of the pile.
using PileLists = std::array<std::vector<GlimmoraCard>, 3>;

// The piles as a JSON array of three arrays of card ids.
Json storedPilesJson(const PileLists& piles);

// Reads that form back; throws std::invalid_argument or JsonTypeError for another number of piles,
// an id that is not text, or a card that is not of its pile's tier of the standard deck.
PileLists readStoredPiles(const Json& piles);

// Throws std::invalid_argument naming the first problem when the piles cannot belong to the
// state: a pile whose size is not the state's count for its tier, a card in two places among the
// piles, the rows and the players' hands, or a hidden card (the state must be the whole game).
void checkPilesAgainstState(const GameState& state, const PileLists& piles);

}  // namespace glimmora
