// Every legal move contains one of a few small ones (any legal take holds a legal one-token take;
// a reservation of any face-up card is as legal as of the first), so only those are put to the
// validator.
#include "glimmora_shared/logic/validators/move_availability.h"

#include "glimmora_shared/logic/validators/action_validator.h"

namespace glimmora {

namespace {

bool anyLegal(const GameState& asTheirTurn, const PlayerState& player) {
  const std::string& id = player.playerId();
  auto legal = [&](const Action& move) { return !ActionValidator::validate(asTheirTurn, move); };
  for (Gem gem : kColourGems) {
    if (legal(TakeGems{id, {{gem, 1}}})) {
      return true;
    }
  }
  for (int tier = 1; tier <= 3; ++tier) {
    const SharedList<GlimmoraCard>& row = asTheirTurn.tierCards(tier);
    for (const GlimmoraCard& card : row) {
      if (legal(BuyCard{id, card.id()})) {
        return true;
      }
    }
    if ((!row.empty() && legal(ReserveCard{id, row[0].id()})) || legal(ReserveFromPile{id, tier})) {
      return true;
    }
  }
  for (const GlimmoraCard& card : player.reservedCards()) {
    if (legal(BuyReserved{id, card.id()})) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool canMove(const GameState& state, std::size_t seat) {
  const PlayerState* player = state.playerAt(static_cast<int>(seat));
  if (player == nullptr) {
    return false;
  }
  return anyLegal(state.copyWith({.turnIndex = static_cast<int>(seat)}), *player);
}

bool someoneCanMove(const GameState& state) {
  for (std::size_t seat = 0; seat < state.playerStates().size(); ++seat) {
    if (canMove(state, seat)) {
      return true;
    }
  }
  return false;
}

}  // namespace glimmora
