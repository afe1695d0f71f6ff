// Whether a move is legal for the player whose turn it is, and if not, why.
#pragma once

#include <optional>
#include <string>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class ActionValidator {
 public:
  // No value when legal; otherwise the refusal message.
  static std::optional<std::string> validate(const GameState& state, const Action& action);

  // Whether the player can pay for the card, gold included.
  static bool canAfford(const PlayerState& player, const GlimmoraCard& card);
};

}  // namespace glimmora
