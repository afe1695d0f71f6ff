// Whether an action map is legal for the player whose turn it is, and if not, why.
#pragma once

#include <optional>
#include <string>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class ActionValidator {
 public:
  // No value when legal; otherwise the refusal message. Throws for a malformed action ("gems"
  // not an object or with a non-integer count, "tier" not an integer, an unknown gem name).
  static std::optional<std::string> validate(const GameState& state, const Json& action);

  // Whether the player can pay for the card, gold included.
  static bool canAfford(const PlayerState& player, const GlimmoraCard& card);
};

}  // namespace glimmora
