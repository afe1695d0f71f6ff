// The turn index of a finished local game always points at seat 0 (the engine ends a game only
// when the turn comes round to it), so it says nothing about who won.
#include "glimmora_client/ui/game/game_winner.h"

namespace glimmora {

std::optional<PlayerState> chooseWinner(const GameState& state) {
  const PlayerState* best = nullptr;
  for (const PlayerState& player : state.playerStates()) {
    if (best == nullptr || player.score() > best->score() ||
        (player.score() == best->score() &&
         player.purchasedCards().size() < best->purchasedCards().size())) {
      best = &player;
    }
  }
  return best != nullptr ? std::optional<PlayerState>(*best) : std::nullopt;
}

}  // namespace glimmora
