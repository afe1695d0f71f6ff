// The made-up card a bot puts into a simulated blind reserve, since the hidden pile is unknown.
#pragma once

#include <string>

#include "glimmora_shared/util/json.h"

namespace glimmora {

// A copy of `move`; a "reserve_deck" copy gets a "drawnCard" of the move's tier with the given
// id, 0 points, a white bonus and no cost.
Json withPlaceholderCard(const Json& move, const std::string& cardId);

}  // namespace glimmora
