// Seats, start, actions and time-outs of one room, serialised on its strand.
#include "glimmora_server/room.h"

#include <boost/asio/post.hpp>

#include <algorithm>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace net = boost::asio;

namespace {

PlayerIdentity identityFor(const LoginRequest& player, std::size_t seat) {
  return PlayerIdentity(player.playerId, player.name, std::to_string(seat + 1));
}

constexpr const char* kMoveNotSaved =
    "The server could not save this move, so it was not played; try again";
constexpr const char* kStartNotSaved = "The server could not save the new game; try again";
constexpr const char* kStopping = "The server is shutting down; try again in a moment";

// "30 minutes", "1 second" or "200 ms": the limits as the operator gave them, or a test's.
std::string durationText(std::chrono::milliseconds length) {
  using namespace std::chrono;
  auto counted = [](long long count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
  };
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

Room::Room(ServerContext& context, std::string id, int turnSeconds,
           std::shared_ptr<Connection> creator, const LoginRequest& host)
    : context_(context),
      id_(std::move(id)),
      turnSeconds_(turnSeconds),
      strand_(newStrand(context.io, context.threads)),
      turnDeadline_(strand_, [this] { onTurnDeadline(); }),
      abandonTimer_(strand_),
      lobbyTimer_(strand_),
      seatGraceTimer_(strand_) {
  seats_.push_back(Seat{identityFor(host, 0), std::move(creator), std::nullopt});
  context_.players.seat(host.playerId, id_);
  logEvent("created by " + ServerLog::quote(host.playerId) + ", " + std::to_string(turnSeconds) +
           " s per turn");
}

Room::Room(ServerContext& context, const RoomRecord& record)
    : context_(context),
      id_(record.roomId),
      turnSeconds_(record.turnSeconds),
      strand_(newStrand(context.io, context.threads)),
      turnDeadline_(strand_, [this] { onTurnDeadline(); }),
      abandonTimer_(strand_),
      lobbyTimer_(strand_),
      seatGraceTimer_(strand_) {
  for (const SeatRecord& seat : record.seats) {
    seats_.push_back(Seat{seat.player, nullptr, std::nullopt});
    context_.players.restoreSeat(seat.player.uuid(), id_, seat.tokenHash);
  }
  game_.emplace(GameSetupResult{record.piles[0], record.piles[1], record.piles[2], record.state});
  playersText_ = playersText(identities());
  logEvent("restored with " + std::to_string(seats_.size()) + " players, " +
           std::to_string(record.turnMillisLeft) + " ms left of the turn");
}

Room::~Room() {
  context_.rooms.roomDestroyed();
}

template <class Work>
void Room::whenIdle(Work work) {
  if (saving_) {
    waiting_.emplace_back(std::move(work));
    return;
  }
  work();
}

template <class Work>
void Room::post(std::shared_ptr<Connection> connection, const char* what, Work work) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection), what,
                      work = std::move(work)]() mutable {
    self->whenIdle(
        [self, connection = std::move(connection), what, work = std::move(work)]() mutable {
          // One copy for the request, shared by whatever finishes it after a save.
          auto before = std::make_shared<const Checkpoint>(self->checkpoint());
          self->guardedFrom(*before, connection.get(), what, [&] { work(connection, before); });
        });
  });
}

template <class Then>
void Room::save(RoomStatus status, std::chrono::milliseconds turnLeft, SharedStateText stateText,
                Then then) {
  if (context_.store == nullptr) {
    return then(true);
  }
  context_.store->save(
      record(status, turnLeft, std::move(stateText)),
      [self = shared_from_this(), then = std::function<void(bool)>(std::move(then))](
          std::optional<std::string> failure) mutable {
        net::post(self->strand_, [self, then = std::move(then), failure = std::move(failure)] {
          self->onSaved(failure, then);
        });
      });
  // Set once the store has the record: its answer runs on this strand, so not before this.
  saving_ = true;
}

void Room::onSaved(std::optional<std::string> failure, const std::function<void(bool)>& then) {
  saving_ = false;
  if (failure) {
    logEvent("SAVING THE GAME FAILED: " + ServerLog::quote(*failure, 300));
  }
  then(!failure);
  while (!saving_ && !waiting_.empty()) {
    std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    work();
  }
}

void Room::saveThen(const char* what, RoomStatus status, std::function<void()> done) {
  bool handedOver = false;
  guarded(nullptr, what, [&] {
    save(status, turnLeft(), shown_, [done](bool) { done(); });
    handedOver = true;
  });
  if (!handedOver) {
    done();
  }
}

RoomRecord Room::record(RoomStatus status, std::chrono::milliseconds turnLeft,
                        SharedStateText stateText) const {
  RoomRecord record;
  record.roomId = id_;
  record.status = status;
  record.turnSeconds = turnSeconds_;
  record.turnMillisLeft = std::clamp<std::int64_t>(turnLeft.count(), 0, fullTurn().count());
  for (const Seat& seat : seats_) {
    record.seats.push_back(
        SeatRecord{seat.identity, context_.players.tokenHash(seat.identity.uuid())});
  }
  record.state = game_->state();
  record.piles = game_->piles();
  record.stateText = std::move(stateText);
  return record;
}

RoomStatus Room::gameStatus() const {
  return game_->finished() ? RoomStatus::finished : RoomStatus::playing;
}

std::chrono::milliseconds Room::turnLeft() const {
  if (stoppedTurnLeft_) {
    return *stoppedTurnLeft_;
  }
  std::optional<Deadline::Clock::time_point> expiry = turnDeadline_.expiry();
  if (!expiry) {
    // The turn has run out, or no game is being played.
    return std::chrono::milliseconds(0);
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(*expiry - Deadline::Clock::now());
}

template <class Step>
void Room::guarded(Connection* asking, const char* what, Step step) {
  guardedFrom(checkpoint(), asking, what, std::move(step));
}

template <class Step>
void Room::guardedFrom(const Checkpoint& before, Connection* asking, const char* what, Step step) {
  try {
    step();
    return;
  } catch (const std::exception& error) {
    logEvent(std::string("unexpected error ") + what + ": " +
             ServerLog::quote(errorText(error), 300));
  } catch (...) {
    logEvent(std::string("unexpected error ") + what);
  }
  restore(before);
  if (asking != nullptr) {
    logEvent("undone; closing #" + std::to_string(asking->id()) + ", which asked");
    asking->failRequest();
  }
}

Room::Checkpoint Room::checkpoint() const {
  return Checkpoint{seats_, game_ ? std::optional(game_->checkpoint()) : std::nullopt, shown_};
}

void Room::restore(const Checkpoint& checkpoint) {
  // The directory is told of every seat the failed step added or gave up, undone.
  for (const Seat& seat : seats_) {
    const std::string& playerId = seat.identity.uuid();
    if (std::none_of(checkpoint.seats.begin(), checkpoint.seats.end(),
                     [&](const Seat& kept) { return kept.identity.uuid() == playerId; })) {
      context_.players.unseat(playerId, id_);
    }
  }
  seats_ = checkpoint.seats;
  for (const Seat& seat : seats_) {
    context_.players.seat(seat.identity.uuid(), id_);
  }
  if (!checkpoint.game) {
    game_.reset();
  } else {
    game_->restore(*checkpoint.game);
  }
  shown_ = checkpoint.shown;
}

void Room::announceCreated(std::shared_ptr<Connection> creator) {
  post(std::move(creator), "announcing the room",
       [this](const std::shared_ptr<Connection>& c, const SharedCheckpoint&) {
         c->send(makeMessage("room_created", roomIdData(id_)));
         announceRoster();
         armLobbyTimer();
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
         if (closed_) {
           return refuse("Room " + id_ + " not found");
         }
         auto seat = std::find_if(seats_.begin(), seats_.end(), [&](const Seat& s) {
           return s.identity.uuid() == player.playerId;
         });
         if (seat != seats_.end()) {
           // The player's own seat, from a new connection after a drop, or asked for again.
           seat->connection = connection;
           seat->keptUntil.reset();
           abandonTimer_.cancel();
           restartClock();
           logEvent(ServerLog::quote(player.playerId) + " took their seat again");
         } else if (game_) {
           return refuse("Game in room " + id_ + " has already started");
         } else if (seats_.size() >= kMaxSeats) {
           return refuse("Room " + id_ + " is full");
         } else {
           seats_.push_back(Seat{identityFor(player, seats_.size()), connection, std::nullopt});
           context_.players.seat(player.playerId, id_);
           logEvent(ServerLog::quote(player.playerId) + " joined, " +
                    std::to_string(seats_.size()) + " seats taken");
         }
         connection->send(makeMessage("joined_room", roomIdData(id_)));
         if (game_) {
           connection->send(startedFrame().frame);
         } else {
           announceRoster();
         }
         connection->finishJoin(true);
       });
}

void Room::start(std::shared_ptr<Connection> connection) {
  post(std::move(connection), "starting the game",
       [this](const std::shared_ptr<Connection>& connection, const SharedCheckpoint& before) {
         Seat* seat = seatOf(connection.get());
         std::string refusal;
         if (seat == nullptr) {
           refusal = "Join a room first";
         } else if (game_) {
           refusal = "Game has already started";
         } else if (seat != &seats_.front()) {
           refusal = "Only the host can start the game";
         } else if (seats_.size() < kMinSeatsToStart) {
           refusal = "At least 2 players are needed to start";
         }
         if (!refusal.empty()) {
           return connection->answer(makeError(refusal));
         }
         game_.emplace(context_.deal(identities()));
         playersText_ = playersText(identities());
         StateFrame started = startedFrame();
         SharedStateText text = started.state;
         save(RoomStatus::playing, fullTurn(), std::move(text),
              [this, connection, before, started = std::move(started)](bool saved) mutable {
                guardedFrom(*before, connection.get(), "starting the game", [&] {
                  if (saved) {
                    logEvent("game started with " + std::to_string(seats_.size()) + " players");
                    shown_ = started.state;
                    // A seat kept for a dropped player is theirs in the game too.
                    lobbyTimer_.cancel();
                    seatGraceTimer_.cancel();
                    for (Seat& kept : seats_) {
                      kept.keptUntil.reset();
                    }
                    broadcast(started.frame, connection.get());
                    armTurnTimer(fullTurn());
                  } else {
                    restore(*before);
                    connection->answer(makeError(kStartNotSaved));
                  }
                });
              });
       });
}

void Room::act(std::shared_ptr<Connection> connection, Json action) {
  post(std::move(connection), "applying an action",
       [this, action = std::move(action)](const std::shared_ptr<Connection>& connection,
                                          const SharedCheckpoint& before) mutable {
         Seat* seat = seatOf(connection.get());
         std::optional<std::string> refusal;
         if (closed_) {
           refusal = kStopping;
         } else if (seat == nullptr) {
           refusal = "Join a room first";
         } else if (!game_) {
           refusal = "Game has not started";
         } else {
           refusal = game_->apply(seat->identity.uuid(), std::move(action));
         }
         if (refusal) {
           return connection->answer(makeError(*refusal));
         }
         StateFrame update = updateFrame();
         SharedStateText text = update.state;
         save(gameStatus(), fullTurn(), std::move(text),
              [this, connection, before, update = std::move(update)](bool saved) mutable {
                guardedFrom(*before, connection.get(), "applying an action", [&] {
                  if (saved) {
                    afterStateChange(update, connection.get());
                  } else {
                    restore(*before);
                    connection->answer(makeError(kMoveNotSaved));
                  }
                });
              });
       });
}

void Room::detach(std::shared_ptr<Connection> connection) {
  onSeatOf(std::move(connection), "letting a player go",
           [](Room& room, Seat& seat) { room.leave(seat); });
}

void Room::leaveRoom(std::shared_ptr<Connection> connection) {
  onSeatOf(std::move(connection), "letting a player leave", [](Room& room, Seat& seat) {
    if (room.game_) {
      room.leave(seat);
    } else {
      room.removeSeat(static_cast<std::size_t>(&seat - room.seats_.data()));
    }
  });
}

void Room::onSeatOf(std::shared_ptr<Connection> connection, const char* what,
                    void (*work)(Room&, Seat&)) {
  // The player is going, so there is nobody to close if this fails.
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection), what, work] {
    self->whenIdle([self, connection, what, work] {
      self->guarded(nullptr, what, [&] {
        Seat* seat = self->seatOf(connection.get());
        if (seat != nullptr && !self->closed_) {
          work(*self, *seat);
        }
      });
    });
  });
}

void Room::leave(Seat& seat) {
  std::string playerId = seat.identity.uuid();
  seat.connection.reset();
  if (!game_) {
    // The seat waits for its player a while, so that nobody else can take the id and the seat
    // meanwhile; the roster is unchanged.
    seat.keptUntil = std::chrono::steady_clock::now() + context_.limits.lobbySeatGrace;
    logEvent(ServerLog::quote(playerId) + " dropped, seat kept for " +
             durationText(context_.limits.lobbySeatGrace));
    armSeatGrace();
    return;
  }
  logEvent(ServerLog::quote(playerId) + " dropped, seat kept");
  if (!anyoneConnected()) {
    if (game_->finished()) {
      close("game over, everyone left");
    } else {
      stopClock();
      armAbandonTimer();
    }
  }
}

void Room::removeSeat(std::size_t index) {
  std::string playerId = seats_[index].identity.uuid();
  seats_.erase(seats_.begin() + static_cast<std::ptrdiff_t>(index));
  context_.players.unseat(playerId, id_);
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    seats_[i].identity =
        PlayerIdentity(seats_[i].identity.uuid(), seats_[i].identity.name(), std::to_string(i + 1));
  }
  logEvent(ServerLog::quote(playerId) + " left");
  if (seats_.empty()) {
    close("empty");
  } else {
    announceRoster();
  }
}

void Room::armSeatGrace() {
  std::optional<std::chrono::steady_clock::time_point> first;
  for (const Seat& seat : seats_) {
    if (seat.keptUntil && (!first || *seat.keptUntil < *first)) {
      first = seat.keptUntil;
    }
  }
  if (!first) {
    seatGraceTimer_.cancel();
    return;
  }
  seatGraceTimer_.expires_at(*first);
  seatGraceTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle([self] {
        self->guarded(nullptr, "giving up a dropped seat", [&] { self->onSeatGraceOver(); });
      });
    }
  });
}

void Room::onSeatGraceOver() {
  if (closed_ || game_) {
    return;
  }
  auto now = std::chrono::steady_clock::now();
  for (std::size_t i = seats_.size(); i-- > 0;) {
    if (seats_[i].keptUntil && *seats_[i].keptUntil <= now) {
      removeSeat(i);
      if (closed_) {
        return;
      }
    }
  }
  armSeatGrace();
}

void Room::armLobbyTimer() {
  lobbyTimer_.expires_after(context_.limits.lobbyTimeout);
  lobbyTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle([self] {
        self->guarded(nullptr, "closing a room that never started", [&] {
          if (self->closed_ || self->game_) {
            return;
          }
          self->broadcast(makeError("Room " + self->id_ + " was closed: its game did not start " +
                                    "within " + durationText(self->context_.limits.lobbyTimeout)));
          for (const Seat& seat : self->seats_) {
            if (seat.connection) {
              seat.connection->roomClosed(self->id_);
            }
          }
          self->close("not started in time");
        });
      });
    }
  });
}

void Room::stopClock() {
  if (stoppedTurnLeft_ || !game_ || game_->finished()) {
    return;
  }
  stoppedTurnLeft_ = turnLeft();
  turnDeadline_.cancel();
  // A time-out already waiting behind a save must not pass the turn either.
  ++turnGeneration_;
  logEvent("nobody connected: the turn's clock stops with " +
           std::to_string(stoppedTurnLeft_->count()) + " ms left");
}

void Room::restartClock() {
  if (!stoppedTurnLeft_) {
    return;
  }
  std::chrono::milliseconds left = *stoppedTurnLeft_;
  stoppedTurnLeft_.reset();
  if (game_ && !game_->finished()) {
    armTurnTimer(left);
  }
}

void Room::resume(std::chrono::milliseconds turnLeft) {
  net::post(strand_, [self = shared_from_this(), turnLeft] {
    self->guarded(nullptr, "resuming a restored game", [&] {
      // Nobody is back yet: the clock waits for the first player, as after everyone dropped.
      self->stoppedTurnLeft_ = turnLeft;
      self->armAbandonTimer();
    });
  });
}

void Room::keepTokens(std::function<void()> done) {
  net::post(strand_, [self = shared_from_this(), done = std::move(done)]() mutable {
    self->whenIdle([self, done = std::move(done)]() mutable {
      if (self->closed_ || !self->game_ || self->game_->finished()) {
        return done();
      }
      self->saveThen("saving a new token", RoomStatus::playing, std::move(done));
    });
  });
}

void Room::shutdown(std::function<void()> done) {
  net::post(strand_, [self = shared_from_this(), done = std::move(done)]() mutable {
    self->whenIdle([self, done = std::move(done)]() mutable {
      bool keep = !self->closed_ && self->game_ && !self->game_->finished();
      self->closed_ = true;
      if (keep) {
        // With the time the turn has left: the time the server is down does not count.
        self->saveThen("saving the game at shutdown", RoomStatus::playing, std::move(done));
      } else {
        done();
      }
      self->turnDeadline_.cancel();
      self->abandonTimer_.cancel();
      self->lobbyTimer_.cancel();
      self->seatGraceTimer_.cancel();
      self->seats_.clear();
    });
  });
}

void Room::release() {
  net::post(strand_, [self = shared_from_this()] {
    self->closed_ = true;
    self->waiting_.clear();
    self->turnDeadline_.cancel();
    self->abandonTimer_.cancel();
    self->lobbyTimer_.cancel();
    self->seatGraceTimer_.cancel();
    self->seats_.clear();
  });
}

Room::Seat* Room::seatOf(const Connection* connection) {
  for (Seat& seat : seats_) {
    if (seat.connection.get() == connection) {
      return &seat;
    }
  }
  return nullptr;
}

bool Room::anyoneConnected() const {
  return std::any_of(seats_.begin(), seats_.end(),
                     [](const Seat& s) { return s.connection != nullptr; });
}

std::vector<PlayerIdentity> Room::identities() const {
  std::vector<PlayerIdentity> players;
  for (const Seat& seat : seats_) {
    players.push_back(seat.identity);
  }
  return players;
}

void Room::broadcast(const OutgoingMessage& message, Connection* asking) {
  bool answered = false;
  for (const Seat& seat : seats_) {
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

void Room::announceRoster() {
  Json data = Json::object();
  data["roomId"] = id_;
  data["hostId"] = seats_.front().identity.uuid();
  data["players"] = playersJson(identities());
  broadcast(makeMessage("room_update", std::move(data)));
}

StateFrame Room::startedFrame() {
  return gameStartedFrame(stateWriter_, game_->state(), turnSeconds_, playersText_);
}

StateFrame Room::updateFrame() {
  return gameUpdateFrame(stateWriter_, game_->state(), playersText_);
}

void Room::afterStateChange(const StateFrame& update, Connection* asking) {
  shown_ = update.state;
  broadcast(update.frame, asking);
  if (game_->finished()) {
    turnDeadline_.cancel();
    ++turnGeneration_;
    logEvent("game finished");
  } else {
    armTurnTimer(fullTurn());
  }
}

void Room::armTurnTimer(std::chrono::milliseconds length) {
  ++turnGeneration_;
  turnDeadline_.expiresAfter(length, shared_from_this());
}

void Room::onTurnDeadline() {
  whenIdle([self = shared_from_this(), generation = turnGeneration_] {
    self->guarded(nullptr, "passing a timed-out turn", [&] { self->onTurnTimeout(generation); });
  });
}

void Room::onTurnTimeout(std::uint64_t generation) {
  if (closed_ || generation != turnGeneration_ || !game_ || game_->finished()) {
    return;
  }
  Checkpoint before = checkpoint();
  game_->timeout();
  // Unlike a player's move, a time-out cannot be refused: should its save fail (which is
  // logged), the game goes on, and the room's next save writes the whole game again.
  StateFrame update = updateFrame();
  SharedStateText text = update.state;
  save(gameStatus(), fullTurn(), std::move(text),
       [this, before = std::move(before), update = std::move(update)](bool) {
         guardedFrom(before, nullptr, "passing a timed-out turn",
                     [&] { afterStateChange(update); });
       });
}

void Room::armAbandonTimer() {
  abandonTimer_.expires_after(context_.limits.abandonedRoomTimeout);
  abandonTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->whenIdle([self] {
        self->guarded(nullptr, "closing an abandoned room", [&] {
          if (self->anyoneConnected() || self->closed_) {
            return;
          }
          if (self->game_ && !self->game_->finished()) {
            // Not restored at the next start; kept in the data file like a finished game.
            self->saveThen("saving an abandoned game", RoomStatus::abandoned, [] {});
          }
          self->close("abandoned");
        });
      });
    }
  });
}

void Room::close(const char* why) {
  if (closed_) {
    return;
  }
  closed_ = true;
  turnDeadline_.cancel();
  abandonTimer_.cancel();
  lobbyTimer_.cancel();
  seatGraceTimer_.cancel();
  logEvent(std::string("closed (") + why + ")");
  for (const Seat& seat : seats_) {
    context_.players.unseat(seat.identity.uuid(), id_);
  }
  context_.rooms.remove(id_);
}

void Room::logEvent(const std::string& text) {
  context_.log.write("room " + id_ + ": " + text);
}

}  // namespace glimmora
