// Where the parts of the game screen read the game from: the state the screen shows (the one
// current state of the screen, taken from the repository when the screen draws), the seats, and
// who the local player is (on a screen shared by several people, the one it is shown to).
#pragma once

#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class GameSource {
 public:
  // Guarded: a repository handed in may be destroyed before the screen.
  IGameRepository* repository() const { return repository_; }
  void setRepository(IGameRepository* repository) { repository_ = repository; }
  IdentityCell* identity() const { return identity_; }
  void setIdentity(IdentityCell* identity) { identity_ = identity; }
  // A screen shared by several people of a local game shows the table as the viewer sees it (none:
  // as a watcher does) instead of as the identity's player; what all of them see (the log, the
  // standings) is told as a watcher sees it, with no seat as "you".
  bool isSharedScreen() const { return sharedScreen_; }
  void setSharedScreen(bool shared) { sharedScreen_ = shared; }
  void setViewer(std::optional<PlayerIdentity> viewer) { viewer_ = std::move(viewer); }
  // The seat the log and the standings tell as "you": the local player's, none on a shared
  // screen.
  std::optional<PlayerIdentity> personalSeat() const;
  // The seats given to the screen; empty for an online game.
  const std::vector<PlayerIdentity>& players() const { return players_; }
  void setPlayers(std::vector<PlayerIdentity> players) { players_ = std::move(players); }

  // The state the screen shows, as the local player may see it; none before the repository's
  // first.
  const std::optional<GameState>& state() const { return state_; }
  // Takes the repository's latest state, as the local player may see it, as the one shown.
  void update();
  // `state` as the local player may see it: every other seat's pile reservation is the hidden
  // card of its tier. A local game's repository holds every card; the screen shows only these.
  // Without a seat in the game the screen sees what a watcher does.
  GameState seenByLocalPlayer(const GameState& state) const;
  // The seats given, or an online game's seats as `state` lists them.
  std::vector<PlayerIdentity> seats(const std::optional<GameState>& state) const;
  std::optional<PlayerIdentity> localIdentity() const;
  // The local player's holdings in `state`; null when the player has no seat there.
  const PlayerState* localPlayer(const GameState& state) const;
  // A card on the board of `state` or in the local player's hand.
  std::optional<GlimmoraCard> findCard(const GameState& state, const std::string& cardId) const;

 private:
  QPointer<IGameRepository> repository_;
  QPointer<IdentityCell> identity_;
  std::vector<PlayerIdentity> players_;
  std::optional<GameState> state_;
  bool sharedScreen_ = false;
  std::optional<PlayerIdentity> viewer_;
};

// Whether the card lies face up on the board of `state`.
bool isOnBoard(const GameState& state, const GlimmoraCard& card);

}  // namespace glimmora
