// The made-up card a bot puts into a simulated blind reserve, since the hidden pile is unknown.
#pragma once

#include <string>

#include "glimmora_shared/util/json.h"

namespace glimmora {

// Whether the simulation of `move` needs a placeholder card: a "reserve_deck".
bool needsPlaceholderCard(const Json& move);

// A copy of `move`; a "reserve_deck" copy gets a "drawnCard" of the move's tier with the given
// id, 0 points, a white bonus and no cost.
Json withPlaceholderCard(const Json& move, const std::string& cardId);

// Applies `move` in a simulation, through a copy with the placeholder card where one is needed.
template <typename Engine>
void applySimulated(Engine& engine, const Json& move, const std::string& cardId) {
  if (needsPlaceholderCard(move)) {
    engine.applyAction(withPlaceholderCard(move, cardId));
  } else {
    engine.applyAction(move);
  }
}

}  // namespace glimmora
