// The made-up card a bot hands the engine for a simulated pile reservation, since the hidden pile
// is unknown.
#pragma once

#include <optional>
#include <string>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/glimmora_card.h"

namespace glimmora {

// For a pile reservation, a card of the move's tier with the given id, 0 points, a white bonus
// and no cost; nothing for any other move (a bought or reserved card gets no replacement in a
// simulation: its slot simply stays empty).
std::optional<GlimmoraCard> placeholderCardFor(const Action& move, const std::string& cardId);

// Applies `move` in a simulation, with the placeholder card where one is needed.
template <typename Engine>
void applySimulated(Engine& engine, const Action& move, const std::string& cardId) {
  engine.applyAction(move, placeholderCardFor(move, cardId));
}

}  // namespace glimmora
