// The turn index of a finished local game always points at seat 0 (the engine ends a game only
// when the turn comes round to it), so it says nothing about who won.
#include "glimmora_client/ui/game/game_winner.h"

#include <algorithm>

namespace glimmora {

std::vector<PlayerState> rankPlayers(const GameState& state) {
  std::vector<PlayerState> ranked(state.playerStates().begin(), state.playerStates().end());
  // Stable: players tied on points and cards keep their seat order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const PlayerState& a, const PlayerState& b) {
    if (a.score() != b.score()) {
      return a.score() > b.score();
    }
    return a.purchasedCards().size() < b.purchasedCards().size();
  });
  return ranked;
}

}  // namespace glimmora
