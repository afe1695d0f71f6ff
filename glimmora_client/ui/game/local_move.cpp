// The sound keys are the audio service's.
#include "glimmora_client/ui/game/local_move.h"

namespace glimmora {

// Tests the selection in a fixed order, tokens, card, then reserving, and the first match decides.
std::optional<LocalMove> buildLocalMove(const LocalSelection& selection,
                                        const std::string& playerId, const PlayerState* mine) {
  if (!selection.gems.empty()) {
    return LocalMove{TakeGems{playerId, selection.gems}, "take_gem"};
  }
  if (!selection.card) {
    return std::nullopt;
  }
  const std::string& cardId = selection.card->id();
  if (selection.reserving) {
    // A hidden card goes out as its tier alone; its id stays out of the action.
    return LocalMove{selection.card->isHidden()
                         ? Action(ReserveFromPile{playerId, selection.card->tier()})
                         : Action(ReserveCard{playerId, cardId}),
                     "reserve"};
  }
  // The null test comes first, so without a hand no search runs and the card becomes a board buy.
  bool fromHand = mine != nullptr &&
                  mine->reservedCards()
                      .findIndex([&](const GlimmoraCard& card) { return card.id() == cardId; })
                      .has_value();
  return LocalMove{
      fromHand ? Action(BuyReserved{playerId, cardId}) : Action(BuyCard{playerId, cardId}),
      "buy_card"};
}

}  // namespace glimmora
