// The local player's move as the game screen sends it, made from what is chosen on the board.
// Pure, so the whole mapping is tested without a screen.
#pragma once

#include <optional>
#include <string>

#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/player_state.h"

namespace glimmora {

// What the local player has chosen: tokens, or one card to buy or reserve. A pile's top card is
// chosen as the hidden card of the pile's tier.
struct LocalSelection {
  GemCounts gems{};
  std::optional<GlimmoraCard> card{};
  bool reserving = false;

  bool empty() const { return gems.empty() && !card; }
};

struct LocalMove {
  Action action;
  // The sound key the move plays once it is carried out.
  std::string sound;
};

// Chosen tokens make a take (the gems in the order they were chosen); a card makes a reservation
// when reserving (from its tier's pile for a hidden card), a buy from the hand when it is in the
// player's hand, a board buy otherwise. Tokens win over a card. Nothing chosen: no move. `mine`
// may be null (no hand).
std::optional<LocalMove> buildLocalMove(const LocalSelection& selection,
                                        const std::string& playerId, const PlayerState* mine);

}  // namespace glimmora
