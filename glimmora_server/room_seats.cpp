// The seat table's bookkeeping.
#include "glimmora_server/room_seats.h"

#include <algorithm>

namespace glimmora {

namespace {

// Keeps one vector of seats for the room. take() seats a player or gives them their own seat back,
// drop() marks them away, and overdue() names the seats for remove() to erase. Two times steer
// this: keptUntil says when a seat goes, awaySince only since when its player is gone. Adding or
// removing a seat moves others in memory, so a Seat pointer or index from before is stale
// afterwards.
PlayerIdentity numbered(const std::string& playerId, const std::string& name, std::size_t index) {
  return PlayerIdentity(playerId, name, std::to_string(index + 1));
}

}  // namespace

RoomSeats::Taken RoomSeats::take(const std::string& playerId, const std::string& name,
                                 std::shared_ptr<Connection> connection, bool started) {
  // Looked up before the started and full checks, so that a player can come back to a game under
  // way or a table of four.
  auto own = std::find_if(seats_.begin(), seats_.end(),
                          [&](const Seat& seat) { return seat.identity.uuid() == playerId; });
  if (own != seats_.end()) {
    // From here of() no longer finds the seat by its former connection, so an event arriving late
    // from that one cannot drop the player.
    own->connection = std::move(connection);
    own->keptUntil.reset();
    own->awaySince.reset();
    return Taken::returned;
  }
  if (started) {
    return Taken::started;
  }
  if (seats_.size() >= kMaxSeats) {
    return Taken::full;
  }
  seats_.push_back(Seat{numbered(playerId, name, seats_.size()), std::move(connection), {}, {}});
  return Taken::added;
}

void RoomSeats::restore(PlayerIdentity identity, Clock::time_point now) {
  // With keptUntil empty, overdue() passes this seat over until keepAwayUntil() sets a time.
  seats_.push_back(Seat{std::move(identity), nullptr, {}, now});
}

// Pass a live connection: null would match the first seat whose player is away.
RoomSeats::Seat* RoomSeats::of(const Connection* connection) {
  for (Seat& seat : seats_) {
    if (seat.connection.get() == connection) {
      return &seat;
    }
  }
  return nullptr;
}

void RoomSeats::drop(Seat& seat, std::optional<Clock::time_point> keptUntil,
                     Clock::time_point now) {
  seat.connection.reset();
  seat.keptUntil = keptUntil;
  seat.awaySince = now;
}

std::string RoomSeats::remove(std::size_t index) {
  std::string playerId = seats_[index].identity.uuid();
  seats_.erase(seats_.begin() + static_cast<std::ptrdiff_t>(index));
  // Erasing index 1 of three seats moves the last one from index 2 to 1, and its avatar from "3"
  // to "2".
  for (std::size_t i = index; i < seats_.size(); ++i) {
    seats_[i].identity = numbered(seats_[i].identity.uuid(), seats_[i].identity.name(), i);
  }
  return playerId;
}

std::vector<std::size_t> RoomSeats::overdue(Clock::time_point now) const {
  std::vector<std::size_t> result;
  // The index is unsigned, so it is tested before it is lowered: three seats give 2, 1, 0, and an
  // empty table gives nothing.
  for (std::size_t i = seats_.size(); i-- > 0;) {
    if (seats_[i].keptUntil && *seats_[i].keptUntil <= now) {
      result.push_back(i);
    }
  }
  return result;
}

std::optional<RoomSeats::Clock::time_point> RoomSeats::nextRelease() const {
  std::optional<Clock::time_point> first;
  for (const Seat& seat : seats_) {
    if (seat.keptUntil && (!first || *seat.keptUntil < *first)) {
      first = seat.keptUntil;
    }
  }
  return first;
}

// awaySince stays, so time away before the start still counts.
void RoomSeats::keepEveryone() {
  for (Seat& seat : seats_) {
    seat.keptUntil.reset();
  }
}

void RoomSeats::keepAwayUntil(Clock::time_point until) {
  for (Seat& seat : seats_) {
    if (!seat.connection) {
      seat.keptUntil = until;
    }
  }
}

bool RoomSeats::anyoneConnected() const {
  return std::any_of(seats_.begin(), seats_.end(),
                     [](const Seat& seat) { return seat.connection != nullptr; });
}

bool RoomSeats::contains(const std::string& playerId) const {
  return std::any_of(seats_.begin(), seats_.end(),
                     [&](const Seat& seat) { return seat.identity.uuid() == playerId; });
}

std::vector<PlayerIdentity> RoomSeats::identities() const {
  std::vector<PlayerIdentity> players;
  players.reserve(seats_.size());
  for (const Seat& seat : seats_) {
    players.push_back(seat.identity);
  }
  return players;
}

}  // namespace glimmora
