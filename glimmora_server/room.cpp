// Seats, start, actions and time-outs of one room, serialised on its strand.
#include "glimmora_server/room.h"

#include <boost/asio/post.hpp>

#include <algorithm>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace net = boost::asio;

namespace {

PlayerIdentity identityFor(const LoginRequest& player, std::size_t seat) {
  return PlayerIdentity(player.playerId, player.name, std::to_string(seat + 1));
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
      strand_(net::make_strand(context.io)),
      turnTimer_(strand_),
      abandonTimer_(strand_) {
  seats_.push_back(Seat{identityFor(host, 0), std::move(creator)});
  context_.players.seat(host.playerId, id_);
  logEvent("created by " + ServerLog::quote(host.playerId) + ", " + std::to_string(turnSeconds) +
           " s per turn");
}

Room::~Room() {
  context_.rooms.roomDestroyed();
}

template <class Work>
void Room::post(std::shared_ptr<Connection> connection, const char* what, Work work) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection), what,
                      work = std::move(work)]() mutable {
    self->guarded(connection.get(), what, [&] { work(connection); });
  });
}

template <class Step>
void Room::guarded(Connection* asking, const char* what, Step step) {
  Checkpoint before = checkpoint();
  try {
    step();
    return;
  } catch (const std::exception& error) {
    logEvent(std::string("unexpected error ") + what + ": " +
             ServerLog::quote(errorText(error), 300));
  } catch (...) {
    logEvent(std::string("unexpected error ") + what);
  }
  restore(std::move(before));
  if (asking != nullptr) {
    logEvent("undone; closing #" + std::to_string(asking->id()) + ", which asked");
    asking->failRequest();
  }
}

Room::Checkpoint Room::checkpoint() const {
  return Checkpoint{seats_, game_ ? std::optional(game_->checkpoint()) : std::nullopt};
}

void Room::restore(Checkpoint checkpoint) {
  // The directory is told of every seat the failed step added or gave up, undone.
  for (const Seat& seat : seats_) {
    const std::string& playerId = seat.identity.uuid();
    if (std::none_of(checkpoint.seats.begin(), checkpoint.seats.end(),
                     [&](const Seat& kept) { return kept.identity.uuid() == playerId; })) {
      context_.players.unseat(playerId, id_);
    }
  }
  seats_ = std::move(checkpoint.seats);
  for (const Seat& seat : seats_) {
    context_.players.seat(seat.identity.uuid(), id_);
  }
  if (!checkpoint.game) {
    game_.reset();
  } else {
    game_->restore(*checkpoint.game);
  }
}

void Room::announceCreated(std::shared_ptr<Connection> creator) {
  post(std::move(creator), "announcing the room", [this](const std::shared_ptr<Connection>& c) {
    c->send(makeMessage("room_created", roomIdData(id_)));
    announceRoster();
    c->finishJoin(true);
  });
}

void Room::join(std::shared_ptr<Connection> connection, LoginRequest player) {
  post(std::move(connection), "seating a player",
       [this, player = std::move(player)](const std::shared_ptr<Connection>& connection) {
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
           abandonTimer_.cancel();
           logEvent(ServerLog::quote(player.playerId) + " took their seat again");
         } else if (game_) {
           return refuse("Game in room " + id_ + " has already started");
         } else if (seats_.size() >= kMaxSeats) {
           return refuse("Room " + id_ + " is full");
         } else {
           seats_.push_back(Seat{identityFor(player, seats_.size()), connection});
           context_.players.seat(player.playerId, id_);
           logEvent(ServerLog::quote(player.playerId) + " joined, " +
                    std::to_string(seats_.size()) + " seats taken");
         }
         connection->send(makeMessage("joined_room", roomIdData(id_)));
         if (game_) {
           connection->send(startedMessage());
         } else {
           announceRoster();
         }
         connection->finishJoin(true);
       });
}

void Room::start(std::shared_ptr<Connection> connection) {
  post(std::move(connection), "starting the game",
       [this](const std::shared_ptr<Connection>& connection) {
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
           connection->send(makeError(refusal));
           connection->finishRequest();
           return;
         }
         game_.emplace(context_.deal(identities()));
         logEvent("game started with " + std::to_string(seats_.size()) + " players");
         broadcast(startedMessage());
         armTurnTimer();
         connection->finishRequest();
       });
}

void Room::act(std::shared_ptr<Connection> connection, Json action) {
  post(std::move(connection), "applying an action",
       [this, action = std::move(action)](const std::shared_ptr<Connection>& connection) mutable {
         Seat* seat = seatOf(connection.get());
         std::optional<std::string> refusal;
         if (seat == nullptr) {
           refusal = "Join a room first";
         } else if (!game_) {
           refusal = "Game has not started";
         } else {
           refusal = game_->apply(seat->identity.uuid(), std::move(action));
         }
         if (refusal) {
           connection->send(makeError(*refusal));
         } else {
           afterStateChange();
         }
         connection->finishRequest();
       });
}

void Room::detach(std::shared_ptr<Connection> connection) {
  // The connection has already gone, so there is nobody to close if this fails.
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection)] {
    self->guarded(nullptr, "letting a player go", [&] {
      Seat* seat = self->seatOf(connection.get());
      if (seat == nullptr || self->closed_) {
        return;
      }
      self->leave(*seat);
    });
  });
}

void Room::leave(Seat& seat) {
  std::string playerId = seat.identity.uuid();
  if (!game_) {
    // Nothing is dealt yet, so the seat goes; the next player in line becomes the host.
    seats_.erase(seats_.begin() + (&seat - seats_.data()));
    context_.players.unseat(playerId, id_);
    for (std::size_t i = 0; i < seats_.size(); ++i) {
      seats_[i].identity = PlayerIdentity(seats_[i].identity.uuid(), seats_[i].identity.name(),
                                          std::to_string(i + 1));
    }
    logEvent(ServerLog::quote(playerId) + " left");
    if (seats_.empty()) {
      close("empty");
    } else {
      announceRoster();
    }
    return;
  }
  seat.connection.reset();
  logEvent(ServerLog::quote(playerId) + " dropped, seat kept");
  if (!anyoneConnected()) {
    if (game_->finished()) {
      close("game over, everyone left");
    } else {
      armAbandonTimer();
    }
  }
}

void Room::shutdown() {
  net::post(strand_, [self = shared_from_this()] {
    self->closed_ = true;
    self->turnTimer_.cancel();
    self->abandonTimer_.cancel();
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

void Room::broadcast(const OutgoingMessage& message) {
  for (const Seat& seat : seats_) {
    if (seat.connection) {
      seat.connection->send(message);
    }
  }
}

void Room::announceRoster() {
  Json data = Json::object();
  data["roomId"] = id_;
  data["hostId"] = seats_.front().identity.uuid();
  data["players"] = playersJson(identities());
  broadcast(makeMessage("room_update", std::move(data)));
}

OutgoingMessage Room::startedMessage() const {
  Json data = Json::object();
  data["initialState"] = game_->state().toJson();
  data["settings"] = Json{{"turnDuration", turnSeconds_}};
  data["players"] = playersJson(identities());
  return makeMessage("game_started", std::move(data));
}

void Room::afterStateChange() {
  Json data = Json::object();
  data["state"] = game_->state().toJson();
  data["players"] = playersJson(identities());
  broadcast(makeMessage("game_update", std::move(data)));
  if (game_->finished()) {
    turnTimer_.cancel();
    ++turnGeneration_;
    logEvent("game finished");
  } else {
    armTurnTimer();
  }
}

void Room::armTurnTimer() {
  std::uint64_t generation = ++turnGeneration_;
  turnTimer_.expires_after(std::chrono::seconds(turnSeconds_));
  turnTimer_.async_wait([self = shared_from_this(), generation](boost::system::error_code error) {
    if (!error) {
      self->guarded(nullptr, "passing a timed-out turn", [&] { self->onTurnTimeout(generation); });
    }
  });
}

void Room::onTurnTimeout(std::uint64_t generation) {
  if (closed_ || generation != turnGeneration_ || !game_ || game_->finished()) {
    return;
  }
  game_->timeout();
  afterStateChange();
}

void Room::armAbandonTimer() {
  abandonTimer_.expires_after(context_.limits.abandonedRoomTimeout);
  abandonTimer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
    if (!error) {
      self->guarded(nullptr, "closing an abandoned room", [&] {
        if (!self->anyoneConnected()) {
          self->close("abandoned");
        }
      });
    }
  });
}

void Room::close(const char* why) {
  if (closed_) {
    return;
  }
  closed_ = true;
  turnTimer_.cancel();
  abandonTimer_.cancel();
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
