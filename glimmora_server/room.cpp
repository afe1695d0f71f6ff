// A room's seats and the requests of its members, serialised on its strand.
#include "glimmora_server/room.h"

#include <algorithm>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"

namespace glimmora {

namespace {

// "30 minutes", "1 second" or "200 ms": the limits as the operator gave them, or a test's.
std::string durationText(std::chrono::milliseconds length) {
  using namespace std::chrono;
  auto counted = [](long long count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
  };
  // Picks the largest unit that divides the length exactly: 120000 ms is "2 minutes", 90000 ms is
  // "90 seconds" and 1500 ms stays "1500 ms". The lower bound keeps zero, which every unit
  // divides, from reading "0 minutes"; it becomes "0 ms".
  if (length >= minutes(1) && length % minutes(1) == milliseconds(0)) {
    return counted(duration_cast<minutes>(length).count(), "minute");
  }
  if (length >= seconds(1) && length % seconds(1) == milliseconds(0)) {
    return counted(duration_cast<seconds>(length).count(), "second");
  }
  return std::to_string(length.count()) + " ms";
}

Json roomIdData(const std::string& id) {
  Json data = Json::object();
  data["roomId"] = id;
  return data;
}

}  // namespace

// Only seats and registers the host. Arming the lobby timer needs shared_from_this(), which works
// only once a shared_ptr owns the room, so that and the first messages are left to
// announceCreated.
Room::Room(ServerContext& context, std::string id, int turnSeconds,
           std::shared_ptr<Connection> creator, const LoginRequest& host)
    : context_(context),
      id_(std::move(id)),
      turnSeconds_(turnSeconds),
      awayLimitSeconds_(context.limits.defaultAwaySeconds),
      strand_(newStrand(context.io, context.threads)),
      turnDeadline_(strand_, [this] { onTurnDeadline(); }),
      abandonTimer_(strand_),
      lobbyTimer_(strand_),
      seatGraceTimer_(strand_),
      claimTimer_(strand_),
      journal_(strand_, context.store, [this](const std::string& line) { logEvent(line); }) {
  seats_.take(host.playerId, host.name, std::move(creator), false);
  context_.players.seat(host.playerId, id_);
  logEvent("created by " + ServerLog::quote(host.playerId) + ", " + std::to_string(turnSeconds) +
           " s per turn");
}

// Seats come back without connections, in the order of the record, so that a seat's index matches
// its entry in the standings. No timer is armed and the turn clock is not started here; the time
// left is only logged.
Room::Room(ServerContext& context, const RoomRecord& record)
    : context_(context),
      id_(record.roomId),
      turnSeconds_(record.turnSeconds),
      awayLimitSeconds_(record.awayLimitSeconds),
      strand_(newStrand(context.io, context.threads)),
      turnDeadline_(strand_, [this] { onTurnDeadline(); }),
      abandonTimer_(strand_),
      lobbyTimer_(strand_),
      seatGraceTimer_(strand_),
      claimTimer_(strand_),
      journal_(strand_, context.store, [this](const std::string& line) { logEvent(line); }) {
  std::vector<SeatStanding> standings;
  for (const SeatRecord& seat : record.seats) {
    seats_.restore(seat.player);
    // Hands over the token hash along with the seat, so that the player can prove the id is theirs
    // when logging in again.
    context_.players.restoreSeat(seat.player.uuid(), id_, seat.tokenHash);
    standings.push_back(seat.standing);
  }
  game_.emplace(GameSetupResult{record.piles[0], record.piles[1], record.piles[2], record.state},
                SeatStandings(std::move(standings)));
  playersText_ = playersText(seats_.identities());
  gameLog_.resumed();
  logEvent("restored with " + std::to_string(seats_.size()) + " players, " +
           std::to_string(record.turnMillisLeft) + " ms left of the turn");
}

// Reported here and not in close(), because queued handlers hold a shared_ptr and can keep a
// closed room alive after the registry has let it go.
Room::~Room() {
  context_.rooms.roomDestroyed();
}

// Copies what a step may change, for restore() to put back if the step fails. Timers, the game log
// and closed_ are not part of it, so undoing a step leaves those as they are.
Room::Checkpoint Room::checkpoint() const {
  return Checkpoint{seats_, game_ ? std::optional(game_->checkpoint()) : std::nullopt, shown_,
                    turnSeconds_, awayLimitSeconds_};
}

void Room::restore(const Checkpoint& checkpoint) {
  // The directory is told of every seat the failed step added or gave up, undone.
  for (const Seat& seat : seats_) {
    // If the checkpoint has A and B and the failed step added C, C is unseated here. If the step
    // removed B instead, the loop after the assignment seats B again; repeating it for A changes
    // nothing, as seat() is idempotent.
    if (!checkpoint.seats.contains(seat.identity.uuid())) {
      context_.players.unseat(seat.identity.uuid(), id_);
    }
  }
  seats_ = checkpoint.seats;
  for (const Seat& seat : seats_) {
    context_.players.seat(seat.identity.uuid(), id_);
  }
  if (!checkpoint.game) {
    game_.reset();
  } else {
    // Restores into the game object that is already there, so a step must not reset game_ itself
    // once a game exists.
    game_->restore(*checkpoint.game);
  }
  shown_ = checkpoint.shown;
  turnSeconds_ = checkpoint.turnSeconds;
  awayLimitSeconds_ = checkpoint.awayLimitSeconds;
}

void Room::announceCreated(std::shared_ptr<Connection> creator) {
  post(std::move(creator), "announcing the room",
       [this](const std::shared_ptr<Connection>& c, const SharedCheckpoint&) {
         c->send(makeMessage("room_created", roomIdData(id_)));
         announceRoster();
         armLobbyTimer();
         // Comes last, after the room's messages have been sent, and marks the join as done;
         // join() ends the same way, with false for a refusal.
         c->finishJoin(true);
       });
}

void Room::join(std::shared_ptr<Connection> connection, LoginRequest player) {
  post(std::move(connection), "seating a player",
       [this, player = std::move(player)](const std::shared_ptr<Connection>& connection,
                                          const SharedCheckpoint&) {
         auto refuse = [&](const std::string& message) {
           connection->send(makeError(message));
           connection->finishJoin(false);
         };
         // The room may have closed between the request and its turn on the strand. The player
         // then gets the answer for a room that does not exist.
         if (closed_) {
           return refuse("Room " + id_ + " not found");
         }
         // Has to be read before take(), which binds the new connection to the seat. It stays
         // false when a newer connection replaces one still attached, and the others are then not
         // told that the player is back.
         const bool wasAway = std::any_of(seats_.begin(), seats_.end(), [&](const Seat& seat) {
           return seat.identity.uuid() == player.playerId && !seat.connection;
         });
         switch (seats_.take(player.playerId, player.name, connection, playing())) {
           case RoomSeats::Taken::returned:
             // Somebody is connected again, so the timer that leave() armed when the last player
             // dropped no longer applies.
             abandonTimer_.cancel();
             if (playing()) {
               // A skipped seat plays again once its player is back.
               game_->skip(seats_.indexOf(*seats_.of(connection.get())), false);
             }
             restartClock();
             logEvent(ServerLog::quote(player.playerId) + " took their seat again");
             break;
           case RoomSeats::Taken::started:
             return refuse("Game in room " + id_ + " has already started");
           case RoomSeats::Taken::full:
             return refuse("Room " + id_ + " is full");
           case RoomSeats::Taken::added:
             context_.players.seat(player.playerId, id_);
             logEvent(ServerLog::quote(player.playerId) + " joined, " +
                      std::to_string(seats_.size()) + " seats taken");
             break;
         }
         connection->send(makeMessage("joined_room", roomIdData(id_)));
         // In a game only the returning player needs the full state and the log, and gets them
         // before any presence message. Before a game, the new roster goes to everybody.
         if (playing()) {
           const Seat& seat = *seats_.of(connection.get());
           connection->send(startedFrames(turnLeft()).forSeat(seats_.indexOf(seat)));
           connection->send(gameLog_.message(seat.identity.uuid()));
           if (wasAway) {
             // Also tells an open claim to everyone, the player back included.
             tellPresence("back", player.playerId);
           }
         } else {
           announceRoster();
         }
         connection->finishJoin(true);
       });
}

// For a connection that is gone: the seat is kept in either phase, though before a game only for
// the grace period.
void Room::detach(std::shared_ptr<Connection> connection) {
  onSeatOf(std::move(connection), "letting a player go",
           [](Room& room, Seat& seat) { room.leave(seat); });
}

// A deliberate exit gives the seat up at once before a game. During one it is treated like a
// dropped connection, so the seat stays and the player can return.
void Room::leaveRoom(std::shared_ptr<Connection> connection) {
  onSeatOf(std::move(connection), "letting a player leave", [](Room& room, Seat& seat) {
    if (room.playing()) {
      room.leave(seat);
    } else {
      room.removeSeat(room.seats_.indexOf(seat));
    }
  });
}

void Room::onSeatOf(std::shared_ptr<Connection> connection, const char* what,
                    void (*work)(Room&, Seat&)) {
  // The player is going, so there is nobody to close if this fails.
  boost::asio::post(strand_,
                    [self = shared_from_this(), connection = std::move(connection), what, work] {
                      self->whenIdle(what, [connection, work](Room& room) {
                        // Looked up when the work runs, not when it was asked for: by then the
                        // seat may belong to the player's newer connection, and the old one must
                        // not release it. Holding the shared_ptr also keeps the old address from
                        // being reused by another connection meanwhile.
                        Seat* seat = room.seats_.of(connection.get());
                        if (seat != nullptr && !room.closed_) {
                          work(room, *seat);
                        }
                      });
                    });
}

void Room::leave(Seat& seat) {
  std::string playerId = seat.identity.uuid();
  if (!playing()) {
    // The seat waits for its player a while, so that nobody else can take the id and the seat
    // meanwhile; the roster is unchanged.
    seats_.drop(seat, std::chrono::steady_clock::now() + context_.limits.lobbySeatGrace);
    logEvent(ServerLog::quote(playerId) + " dropped, seat kept for " +
             durationText(context_.limits.lobbySeatGrace));
    armSeatGrace();
    return;
  }
  // No release time is given, so a seat in a running game is not subject to the lobby's grace
  // period.
  seats_.drop(seat, std::nullopt);
  logEvent(ServerLog::quote(playerId) + " dropped, seat kept");
  tellPresence("left", playerId);
  // With the last player gone the clock stops, so turns do not run out with nobody there, and the
  // abandon timer starts. A return through join() cancels it.
  if (!seats_.anyoneConnected()) {
    stopClock();
    armAbandonTimer();
  }
}

void Room::removeSeat(std::size_t index) {
  std::string playerId = seats_.remove(index);
  context_.players.unseat(playerId, id_);
  logEvent(ServerLog::quote(playerId) + " left");
  // An empty room must close and not announce, since announceRoster() reads the host's seat. The
  // id has been unseated above because close() only goes through the seats that are left.
  if (seats_.empty()) {
    close("empty");
  } else {
    announceRoster();
  }
}

// One timer serves all dropped seats, set for the earliest release. With seats due in 10 s and 25
// s it fires at 10 s, and onSeatGraceOver() then arms it again for the other. Setting a new expiry
// cancels the pending wait, whose handler gets an error and does nothing.
void Room::armSeatGrace() {
  std::optional<RoomSeats::Clock::time_point> first = seats_.nextRelease();
  if (!first) {
    seatGraceTimer_.cancel();
    return;
  }
  seatGraceTimer_.expires_at(*first);
  seatGraceTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle("giving up a dropped seat", [](Room& room) { room.onSeatGraceOver(); });
    }
  });
}

void Room::onSeatGraceOver() {
  // Checked again because a handler already queued when the game started or the room closed still
  // runs.
  if (closed_ || playing()) {
    return;
  }
  // The indexes are collected before the first removal, so they must come highest first: with
  // seats 1 and 3 overdue, removing 1 first would turn 3 into 2.
  for (std::size_t index : seats_.overdue(std::chrono::steady_clock::now())) {
    removeSeat(index);
    // Removing the last seat closes the room, after which no timer may be armed.
    if (closed_) {
      return;
    }
  }
  armSeatGrace();
}

// Calling this again starts the full time over, as a new expiry cancels the earlier wait.
void Room::armLobbyTimer() {
  lobbyTimer_.expires_after(context_.limits.lobbyTimeout);
  lobbyTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle("closing a room that never started", [](Room& room) {
        if (room.closed_ || room.playing()) {
          return;
        }
        std::string limit = durationText(room.context_.limits.lobbyTimeout);
        // Having a game_ while not playing means that one has already been dealt here, so the text
        // speaks of a new game.
        room.broadcast(makeError("Room " + room.id_ + " was closed: " +
                                 (room.game_ ? "no new game was dealt within " + limit
                                             : "its game did not start within " + limit)));
        // The connections are told after the broadcast, so the reason is sent first, and before
        // close(), which does not notify them itself.
        for (const Seat& seat : room.seats_) {
          if (seat.connection) {
            seat.connection->roomClosed(room.id_);
          }
        }
        room.close("not started in time");
      });
    }
  });
}

void Room::broadcast(const OutgoingMessage& message, Connection* asking) {
  broadcastEach(asking, [&](std::size_t) -> const OutgoingMessage& { return message; });
}

void Room::broadcast(const SeatFrames& frames, Connection* asking) {
  broadcastEach(asking,
                [&](std::size_t seat) -> const OutgoingMessage& { return frames.forSeat(seat); });
}

// Gives each seat the message for its index, counting seats without a connection too so that the
// numbers stay those of the game. The asking connection gets its copy through answer() and the
// others through send(); if it no longer has a seat, its request is still finished.
template <class MessageFor>
void Room::broadcastEach(Connection* asking, MessageFor messageFor) {
  bool answered = false;
  std::size_t index = 0;
  for (const Seat& seat : seats_) {
    const OutgoingMessage& message = messageFor(index++);
    // The null test is needed: with nobody asking, an empty seat's null connection would equal
    // asking and be dereferenced.
    if (seat.connection.get() == asking && asking != nullptr) {
      asking->answer(message);
      answered = true;
    } else if (seat.connection) {
      seat.connection->send(message);
    }
  }
  // A connection that asked and has since lost its seat to the player's newer one.
  if (asking != nullptr && !answered) {
    asking->finishRequest();
  }
}

void Room::announceRoster(Connection* asking) {
  Json data = Json::object();
  data["roomId"] = id_;
  data["hostId"] = seats_.host().identity.uuid();
  data["players"] = playersJson(seats_.identities());
  // presenceText() is JSON already; parsing it nests it as values, where assigning it would send
  // one quoted string.
  data["seats"] = Json::parse(presenceText());
  data["settings"] = Json{{"turnDuration", turnSeconds_}, {"awayLimitSeconds", awayLimitSeconds_}};
  if (game_ && game_->finished()) {
    data["finished"] = true;
    data["standings"] = Json::parse(standingsText(game_->standings()));
  }
  broadcast(makeMessage("room_update", std::move(data)), asking);
}

// An empty string means the request is allowed. The null test must come first because isHost()
// needs a seat, and a running game is reported before the question of who is host.
std::string Room::hostRefusal(const Seat* seat, const char* notHost) const {
  if (seat == nullptr) {
    return "Join a room first";
  }
  if (playing()) {
    return "Game has already started";
  }
  if (!seats_.isHost(*seat)) {
    return notHost;
  }
  return {};
}

void Room::configure(std::shared_ptr<Connection> connection, SettingsChange change) {
  post(std::move(connection), "changing the room's settings",
       [this, change](const std::shared_ptr<Connection>& connection, const SharedCheckpoint&) {
         std::string refusal = hostRefusal(seats_.of(connection.get()),
                                           "Only the host can change the room's settings");
         if (!refusal.empty()) {
           return connection->answer(makeError(refusal));
         }
         // A setting that was not given keeps its value: with 45 s turns and a 120 s away limit, a
         // change of only the turn to 60 gives 60 and 120.
         turnSeconds_ = change.turnSeconds.value_or(turnSeconds_);
         awayLimitSeconds_ = change.awayLimitSeconds.value_or(awayLimitSeconds_);
         logEvent(std::to_string(turnSeconds_) + " s per turn, seats claimable after " +
                  std::to_string(awayLimitSeconds_) + " s away");
         // The roster doubles as the answer to the host's request, which is why the connection is
         // passed along.
         announceRoster(connection.get());
       });
}

void Room::close(const char* why) {
  if (closed_) {
    return;
  }
  // Set first, so that a second call returns at once and handlers still queued, such as a join,
  // find the room closed.
  closed_ = true;
  stopTimers();
  logEvent(std::string("closed (") + why + ")");
  for (const Seat& seat : seats_) {
    context_.players.unseat(seat.identity.uuid(), id_);
  }
  // The ids are released above before the room leaves the registry. The seats themselves stay in
  // seats_, which is why later handlers must go by closed_ and not by whether a seat exists.
  context_.rooms.remove(id_);
}

void Room::logEvent(const std::string& text) {
  context_.log.write("room " + id_ + ": " + text);
}

}  // namespace glimmora
