/*
 * Keeps the one state the game screen shows and answers who the local player is. update() passes
 * the repository's state through seenByLocalPlayer before storing it, so readers of state() get
 * that player's view. The view, localPlayer and findCard all rest on localIdentity(); after a
 * change of viewer those lookups answer for the new one at once, while state() follows only at the
 * next update().
 */
#include "glimmora_client/ui/game/game_source.h"

#include "glimmora_shared/logic/utils/hidden_cards.h"

namespace glimmora {

void GameSource::update() {
  if (repository_ == nullptr) {
    state_.reset();
    return;
  }
  try {
    state_ = seenByLocalPlayer(repository_->currentState());
  } catch (const std::exception&) {
    // No state yet: the page shows its progress indicator.
    state_.reset();
  }
}

GameState GameSource::seenByLocalPlayer(const GameState& state) const {
  std::optional<PlayerIdentity> me = localIdentity();
  return stateSeenBy(state, me ? state.playerIndex(me->uuid()) : std::nullopt);
}

std::vector<PlayerIdentity> GameSource::seats(const std::optional<GameState>& state) const {
  // With neither given seats nor a state, the result is the empty list.
  return players_.empty() && state ? state->players().items() : players_;
}

std::optional<PlayerIdentity> GameSource::localIdentity() const {
  if (sharedScreen_) {
    return viewer_;
  }
  return identity_ != nullptr ? identity_->identity() : std::nullopt;
}

std::optional<PlayerIdentity> GameSource::personalSeat() const {
  return sharedScreen_ ? std::nullopt : localIdentity();
}

const PlayerState* GameSource::localPlayer(const GameState& state) const {
  std::optional<PlayerIdentity> me = localIdentity();
  return me ? state.playerState(me->uuid()) : nullptr;
}

std::optional<GlimmoraCard> GameSource::findCard(const GameState& state,
                                                 const std::string& cardId) const {
  auto matches = [&](const GlimmoraCard& card) { return card.id() == cardId; };
  // The board is searched first, from tier 3 down, then the local player's reserved cards. Other
  // players' reserved cards are not searched.
  for (int tier = 3; tier >= 1; --tier) {
    const SharedList<GlimmoraCard>& row = state.tierCards(tier);
    if (auto index = row.findIndex(matches)) {
      return row[*index];
    }
  }
  if (const PlayerState* mine = localPlayer(state)) {
    if (auto index = mine->reservedCards().findIndex(matches)) {
      return mine->reservedCards()[*index];
    }
  }
  return std::nullopt;
}

bool isOnBoard(const GameState& state, const GlimmoraCard& card) {
  // Only the row of the card's own tier is searched.
  return state.tierCards(card.tier())
      .findIndex([&](const GlimmoraCard& shown) { return shown.id() == card.id(); })
      .has_value();
}

}  // namespace glimmora
