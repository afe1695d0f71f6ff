// Hiding works seat by seat, so a hand nothing is hidden in keeps its lists and the state's list
// of player states is replaced only when a seat changed.
#include "glimmora_shared/logic/utils/hidden_cards.h"

#include <vector>

namespace glimmora {

namespace {

// Decides whether a state holds anything to conceal from a recipient, and builds the concealed
// copy only if it does. Both steps use the same two tests, whether the seat is the recipient's own
// and whether it has pile reservations, so they must change together. An empty recipient matches
// no seat, which is how a watcher is denied every pile reservation.
bool hidesFromOthers(const PlayerState& player) {
  return !player.reservedFromPile().empty();
}

bool isRecipient(Recipient recipient, std::size_t seat) {
  return recipient.has_value() && *recipient == seat;
}

}  // namespace

bool hidesCardsFrom(const GameState& state, Recipient recipient) {
  if (state.status() == GameStatus::finished) {
    // Once the game is finished nothing counts as hidden, so stateSeenBy hands back the full state
    // as well.
    return false;
  }
  const SharedList<PlayerState>& players = state.playerStates();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    if (!isRecipient(recipient, seat) && hidesFromOthers(players[seat])) {
      return true;
    }
  }
  return false;
}

GameState stateSeenBy(const GameState& state, Recipient recipient) {
  if (!hidesCardsFrom(state, recipient)) {
    return state;
  }
  const SharedList<PlayerState>& players = state.playerStates();
  std::vector<PlayerState> seen(players.begin(), players.end());
  for (std::size_t seat = 0; seat < seen.size(); ++seat) {
    if (!isRecipient(recipient, seat) && hidesFromOthers(seen[seat])) {
      seen[seat] = withPileReservationsHidden(seen[seat]);
    }
  }
  return state.copyWith({.playerStates = SharedList<PlayerState>(std::move(seen))});
}

PlayerState withPileReservationsHidden(const PlayerState& player) {
  if (!hidesFromOthers(player)) {
    return player;
  }
  std::vector<GlimmoraCard> hand;
  hand.reserve(player.reservedCards().size());
  for (const GlimmoraCard& card : player.reservedCards()) {
    hand.push_back(player.reservedFromPile(card.id()) ? GlimmoraCard::hidden(card.tier()) : card);
  }
  // Emptying the list along with the cards makes hidesFromOthers false for the result, so hiding
  // an already hidden player returns it unchanged.
  return player.copyWith({.reservedCards = SharedList<GlimmoraCard>(std::move(hand)),
                          .reservedFromPile = SharedList<std::string>()});
}

}  // namespace glimmora
