// How each seat of a game stands apart from the rules, and the standings at its end. A seat is
// in the game, skipped while its player is away (the others chose to go on without them: its
// turns pass at once until the player is back), or out of it: resigned, or away when the others
// ended the game. Seats out of the game rank after every seat still in it, the first one out
// last.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

enum class SeatOut { none, resigned, away };

struct SeatStanding {
  SeatOut out = SeatOut::none;
  // Of a seat out of the game: 1 for the first seat that went out, 2 for the next, ...
  int outOrder = 0;
  // The seat's turns pass at once while its player is away.
  bool skipped = false;

  bool operator==(const SeatStanding&) const = default;
};

// "resigned", "away"; empty for none.
std::string_view seatOutName(SeatOut out);
std::optional<SeatOut> seatOutFromName(std::string_view name);

// The seats' standings of one game, in seat order.
class SeatStandings {
 public:
  SeatStandings() = default;
  explicit SeatStandings(std::size_t seats) : seats_(seats) {}
  explicit SeatStandings(std::vector<SeatStanding> seats) : seats_(std::move(seats)) {}

  const SeatStanding& operator[](std::size_t seat) const { return seats_[seat]; }
  std::size_t size() const { return seats_.size(); }
  const std::vector<SeatStanding>& all() const { return seats_; }

  // The seat goes out of the game, after those already out.
  void goOut(std::size_t seat, SeatOut why);
  void skip(std::size_t seat, bool skipped) { seats_[seat].skipped = skipped; }
  bool isOut(std::size_t seat) const { return seats_[seat].out != SeatOut::none; }
  // Out of the game, or skipped: its turns pass at once.
  bool passesAtOnce(std::size_t seat) const { return isOut(seat) || seats_[seat].skipped; }
  // Seats still in the game (skipped ones included).
  std::size_t inGame() const;

  bool operator==(const SeatStandings&) const = default;

 private:
  std::vector<SeatStanding> seats_;
};

struct Standing {
  std::string playerId;
  // From 1; seats in the game that tie on points and cards share a place.
  int place = 0;
  int points = 0;
  int cards = 0;
  // "won", "lost", "resigned" or "away".
  std::string_view result;

  bool operator==(const Standing&) const = default;
};

// The standings of a finished game, best first: the seats still in the game by points, then by
// fewer cards bought; the seats that went out after them, the last one out first. Every seat in
// the game with place 1 won. `seats` has one standing per player of `state`.
std::vector<Standing> standingsOf(const GameState& state, const SeatStandings& seats);

// [{"playerId":"p0","place":1,"points":15,"cards":9,"result":"won"},...]
std::string standingsText(const std::vector<Standing>& standings);

}  // namespace glimmora
