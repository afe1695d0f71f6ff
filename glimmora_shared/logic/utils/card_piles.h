// The three hidden draw piles of a game, held by whoever runs the game (the local game, the
// server, the arena). It puts the drawn card into an action before the engine applies it, so the
// engine itself never draws.
#pragma once

#include <optional>
#include <vector>

#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// A card taken from the top of a pile for one action.
struct PileDraw {
  int tier;
  GlimmoraCard card;
};

class CardPiles {
 public:
  // The last element of each list is the top of its pile.
  CardPiles(std::vector<GlimmoraCard> tier1, std::vector<GlimmoraCard> tier2,
            std::vector<GlimmoraCard> tier3);

  // The pile of tier 1, 2 or 3 (bottom first); throws std::out_of_range for another tier.
  const std::vector<GlimmoraCard>& pile(int tier) const;

  // Removes and returns the top card of the pile; nothing when it is empty or the tier is not
  // 1, 2 or 3.
  std::optional<GlimmoraCard> draw(int tier);

  // Puts a drawn card back on top of its pile (when the engine rejected the action it was drawn
  // for).
  void putBack(const PileDraw& drawn);

  // Injects the card an action needs, as card JSON: the replacement for a "buy_card" or
  // "reserve_card" from the pile of the row that holds the card, the drawn card for a
  // "reserve_deck". Card members the caller put in are dropped first: only the piles supply
  // cards. Returns what was drawn, if anything. Throws a type error for a "reserve_deck" whose
  // "tier" is not an integer (nothing is drawn then).
  std::optional<PileDraw> injectCards(const GameState& state, Json& action);
  // Draws what injectCards would, with the same errors, and leaves the action alone: for a
  // caller that hands the card to the engine itself (GlimmoraGameEngine::applyAction with a
  // drawn card).
  std::optional<PileDraw> drawFor(const GameState& state, const Json& action);

 private:
  std::vector<GlimmoraCard> piles_[3];
};

}  // namespace glimmora
