// The authoritative game of one room: the engine, the hidden piles, the checks that make a
// client's action acceptable before the engine sees it, and the seats that resigned or are
// skipped, which the rules engine does not know of.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_server/game_standings.h"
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
    SeatStandings seats;
  };

  // Plays the game dealt; `seats`, when given (a game read back), one per player.
  explicit RoomGame(GameSetupResult setup, SeatStandings seats = {});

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

  const SeatStandings& seats() const { return seats_; }
  // The seat resigns; the game ends when only one seat is left in it.
  void resign(std::size_t seat);
  // The seat's turns pass at once (or no longer) while its player is away.
  void skip(std::size_t seat, bool skipped) { seats_.skip(seat, skipped); }
  // The players still there end the game: the `away` seats go out of it, and it is over.
  void endWithout(const std::vector<std::size_t>& away);
  // The turn is a seat's that passes at once, and some seat still plays: the turn is passed
  // for it without waiting. False when every seat in the game is skipped, so that passing
  // never goes round for ever.
  bool turnPassesAtOnce() const;
  std::vector<Standing> standings() const { return standingsOf(state(), seats_); }

  Checkpoint checkpoint() const { return Checkpoint{state(), draws_.size(), seats_}; }
  // Undoes everything since the checkpoint was taken, the cards drawn since included.
  void restore(const Checkpoint& checkpoint);

 private:
  GlimmoraGameEngine engine_;
  CardPiles piles_;
  // Every card drawn so far, in order; at most the 90 cards of the piles.
  std::vector<PileDraw> draws_;
  SeatStandings seats_;

  void end();
};

}  // namespace glimmora
