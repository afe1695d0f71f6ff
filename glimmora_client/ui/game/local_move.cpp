// The sound keys are the audio service's.
#include "glimmora_client/ui/game/local_move.h"

namespace glimmora {

std::optional<LocalMove> buildLocalMove(const LocalSelection& selection,
                                        const std::string& playerId, const PlayerState* mine) {
  if (!selection.gems.empty()) {
    Json gems = Json::object();
    for (GemCounts::Entry entry : selection.gems) {
      gems[std::string(gemName(entry.gem))] = entry.count;
    }
    return LocalMove{{{"type", "take_gems"}, {"playerId", playerId}, {"gems", std::move(gems)}},
                     "take_gem"};
  }
  if (!selection.card) {
    return std::nullopt;
  }
  const std::string& cardId = selection.card->id();
  if (selection.reserving) {
    return LocalMove{{{"type", "reserve_card"}, {"playerId", playerId}, {"cardId", cardId}},
                     "reserve"};
  }
  bool fromHand = mine != nullptr &&
                  mine->reservedCards()
                      .findIndex([&](const GlimmoraCard& card) { return card.id() == cardId; })
                      .has_value();
  return LocalMove{{{"type", fromHand ? "buy_reserved" : "buy_card"},
                    {"playerId", playerId},
                    {"cardId", cardId}},
                   "buy_card"};
}

}  // namespace glimmora
