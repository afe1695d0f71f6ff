// The seats of one room, in turn order: who sits in each, over which connection, and until when
// the seat of a player who dropped before the start is kept for them. A plain table: it runs no
// timer, tells nobody and knows no strand; the room acts on what it answers.
//
// The first seat is the host's. Each seat's avatar is its place from 1 ("1", "2", ...), and
// stays so when a seat is given up: the seats after it move up and take their new places'.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_server/connection.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

class RoomSeats {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxSeats = 4;
  static constexpr std::size_t kMinSeatsToStart = 2;

  struct Seat {
    PlayerIdentity identity;
    // None while the player is away.
    std::shared_ptr<Connection> connection;
    // Before the start, for a seat whose player dropped: when it goes.
    std::optional<Clock::time_point> keptUntil;
    // While the player is away: since when.
    std::optional<Clock::time_point> awaySince;
  };

  // What asking for a seat came to.
  enum class Taken {
    // The player's own seat, over the new connection (after a drop, or asked for again).
    returned,
    // A new seat at the end.
    added,
    // Refused: the game has started, so no new seat is made.
    started,
    // Refused: every seat is taken.
    full,
  };

  // A seat for the player over `connection`: their own again, or a new one before the start.
  Taken take(const std::string& playerId, const std::string& name,
             std::shared_ptr<Connection> connection, bool started);
  // A seat for a player of a game read back from the data file, away from `now` until they
  // return.
  void restore(PlayerIdentity identity, Clock::time_point now = Clock::now());

  Seat* of(const Connection* connection);
  std::size_t indexOf(const Seat& seat) const {
    return static_cast<std::size_t>(&seat - seats_.data());
  }
  bool isHost(const Seat& seat) const { return &seat == &seats_.front(); }
  const Seat& host() const { return seats_.front(); }

  // The seat's player has gone; `keptUntil` is when the seat goes (before the start), none when
  // it is kept until the game is given up.
  void drop(Seat& seat, std::optional<Clock::time_point> keptUntil,
            Clock::time_point now = Clock::now());
  // Gives the seat up: the seats after it move up, with their new places' avatars. Returns its
  // player id.
  std::string remove(std::size_t index);
  // The seats kept for a dropped player whose time is over at `now`, last first, so that
  // removing them one by one in this order leaves the others' indexes as they were.
  std::vector<std::size_t> overdue(Clock::time_point now) const;
  // The earliest time a kept seat goes, if any is kept.
  std::optional<Clock::time_point> nextRelease() const;
  // The game starts: a seat kept for a dropped player is theirs in the game too.
  void keepEveryone();
  // The game is over: the seat of each player who is away is kept until `until`, as before a
  // start.
  void keepAwayUntil(Clock::time_point until);

  bool anyoneConnected() const;
  bool contains(const std::string& playerId) const;
  std::vector<PlayerIdentity> identities() const;
  std::size_t size() const { return seats_.size(); }
  bool empty() const { return seats_.empty(); }
  void clear() { seats_.clear(); }
  std::vector<Seat>::const_iterator begin() const { return seats_.begin(); }
  std::vector<Seat>::const_iterator end() const { return seats_.end(); }

 private:
  std::vector<Seat> seats_;
};

}  // namespace glimmora
