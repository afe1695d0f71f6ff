// Deals a new game from the standard deck: shuffled tiers, four face-up cards per tier, nobles
// and bank by player count, and the three undealt piles beside the state.
#pragma once

#include <random>
#include <vector>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

struct GameSetupResult {
  // Undealt cards per tier; the last element of each list is the top of its pile.
  std::vector<GlimmoraCard> deck1;
  std::vector<GlimmoraCard> deck2;
  std::vector<GlimmoraCard> deck3;
  GameState state;
};

class GameSetupHelper {
 public:
  // Uses one fresh, system-seeded random source.
  static GameSetupResult setupGame(const std::vector<PlayerIdentity>& players);
  // Deals with the given random source, so tools and tests can deal reproducibly.
  static GameSetupResult setupGame(const std::vector<PlayerIdentity>& players,
                                   std::mt19937_64& random);
};

}  // namespace glimmora
