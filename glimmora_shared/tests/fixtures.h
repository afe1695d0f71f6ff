// Small builders for test positions.
#pragma once

#include <string>
#include <vector>

#include "glimmora_shared/models/game_state.h"

namespace glimmora::test {

inline GlimmoraCard card(std::string id, int tier, GemCounts cost, Gem bonus = Gem::white,
                         int points = 0) {
  return GlimmoraCard(std::move(id), tier, points, bonus, cost);
}

inline PlayerIdentity seat(const std::string& uuid, bool isBot = false) {
  return PlayerIdentity(uuid, "Name " + uuid, "1", isBot);
}

// A playing state with the given seats (fresh player states), the 2-player bank and the rows.
inline GameState position(std::vector<std::string> uuids, std::vector<GlimmoraCard> tier1 = {},
                          std::vector<GlimmoraCard> tier2 = {},
                          std::vector<GlimmoraCard> tier3 = {}) {
  GameState::Fields f;
  f.id = "game_1";
  std::vector<PlayerIdentity> seats;
  std::vector<PlayerState> states;
  for (const auto& uuid : uuids) {
    seats.push_back(seat(uuid));
    states.push_back(PlayerState::fresh(uuid));
  }
  f.players = SharedList<PlayerIdentity>(seats);
  f.playerStates = SharedList<PlayerState>(states);
  f.availableGems = {{Gem::white, 4}, {Gem::blue, 4},  {Gem::green, 4},
                     {Gem::red, 4},   {Gem::black, 4}, {Gem::gold, 5}};
  f.tier1Cards = SharedList<GlimmoraCard>(std::move(tier1));
  f.tier2Cards = SharedList<GlimmoraCard>(std::move(tier2));
  f.tier3Cards = SharedList<GlimmoraCard>(std::move(tier3));
  f.tier1DeckCount = 10;
  f.tier2DeckCount = 10;
  f.tier3DeckCount = 10;
  return GameState(std::move(f));
}

// Seats a and b, empty rows and piles, and the given bank: only takes can be legal.
inline GameState bankOnly(GemCounts bank) {
  return position({"a", "b"})
      .copyWith(
          {.availableGems = bank, .tier1DeckCount = 0, .tier2DeckCount = 0, .tier3DeckCount = 0});
}

// The state with player `index` replaced.
inline GameState withPlayer(const GameState& state, std::size_t index, PlayerState player) {
  return state.copyWith({.playerStates = state.playerStates().replaceAt(index, std::move(player))});
}

}  // namespace glimmora::test
