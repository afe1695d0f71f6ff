// The authoritative game of one room: the engine, the hidden piles, and the checks that make a
// client's action acceptable before the engine sees it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/card_piles.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/models/player_identity.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class RoomGame {
 public:
  // Enough to put the game back as it was: the state, and how many cards had been drawn.
  struct Checkpoint {
    GameState state;
    std::size_t draws;
  };

  // Plays the game dealt.
  explicit RoomGame(GameSetupResult setup);

  const GameState& state() const { return engine_.state(); }
  bool finished() const;
  // The hidden piles, tiers 1 to 3, bottom first.
  std::array<std::vector<GlimmoraCard>, 3> piles() const {
    return {piles_.pile(1), piles_.pile(2), piles_.pile(3)};
  }

  // Applies an action sent by `playerId`'s connection. Returns the refusal message (and changes
  // nothing) when the action is not that player's, is not a game action, or is illegal.
  std::optional<std::string> apply(const std::string& playerId, Json action);

  // The turn ran out: it passes to the next seat.
  void timeout();

  Checkpoint checkpoint() const { return Checkpoint{state(), draws_.size()}; }
  // Undoes everything since the checkpoint was taken, the cards drawn since included.
  void restore(const Checkpoint& checkpoint);

 private:
  GlimmoraGameEngine engine_;
  CardPiles piles_;
  // Every card drawn so far, in order; at most the 90 cards of the piles.
  std::vector<PileDraw> draws_;
};

}  // namespace glimmora
