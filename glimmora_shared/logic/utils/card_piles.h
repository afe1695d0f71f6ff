// The three hidden draw piles of a game, held by whoever runs the game (the local game, the
// server, the arena). It draws the card a move needs, which the holder hands to the engine beside
// the move, so the engine itself never draws.
#pragma once

#include <optional>
#include <vector>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/glimmora_card.h"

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

  // Draws the card a move needs: the replacement for a bought or reserved face-up card, from the
  // pile of the row that holds it, or the card of a pile reservation. Nothing for other moves, a
  // card on no row, an empty pile or a tier other than 1, 2 or 3.
  std::optional<PileDraw> drawFor(const GameState& state, const Action& action);

 private:
  std::vector<GlimmoraCard> piles_[3];
};

}  // namespace glimmora
