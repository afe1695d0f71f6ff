// Seats, start, actions and time-outs of one room, serialised on its strand.
#include "glimmora_server/room.h"

#include <boost/asio/post.hpp>

#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"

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
  logEvent("created by " + ServerLog::quote(host.playerId) + ", " + std::to_string(turnSeconds) +
           " s per turn");
}

void Room::announceCreated(std::shared_ptr<Connection> creator) {
  net::post(strand_, [self = shared_from_this(), creator = std::move(creator)] {
    creator->send(makeMessage("room_created", roomIdData(self->id_)));
    creator->finishJoin(true);
  });
}

void Room::join(std::shared_ptr<Connection> connection, LoginRequest player) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection),
                      player = std::move(player)] {
    auto refuse = [&](const std::string& message) {
      connection->send(makeError(message));
      connection->finishJoin(false);
    };
    if (self->closed_) {
      return refuse("Room " + self->id_ + " not found");
    }
    auto seat = std::find_if(self->seats_.begin(), self->seats_.end(),
                             [&](const Seat& s) { return s.identity.uuid() == player.playerId; });
    if (seat != self->seats_.end()) {
      // The player's own seat, from a new connection after a drop, or asked for again.
      seat->connection = connection;
      self->abandonTimer_.cancel();
      self->logEvent(ServerLog::quote(player.playerId) + " took their seat again");
    } else if (self->game_) {
      return refuse("Game in room " + self->id_ + " has already started");
    } else if (self->seats_.size() >= kMaxSeats) {
      return refuse("Room " + self->id_ + " is full");
    } else {
      self->seats_.push_back(Seat{identityFor(player, self->seats_.size()), connection});
      self->logEvent(ServerLog::quote(player.playerId) + " joined, " +
                     std::to_string(self->seats_.size()) + " seats taken");
    }
    connection->send(makeMessage("joined_room", roomIdData(self->id_)));
    if (self->game_) {
      connection->send(self->startedMessage());
    }
    connection->finishJoin(true);
  });
}

void Room::start(std::shared_ptr<Connection> connection) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection)] {
    Seat* seat = self->seatOf(connection.get());
    std::string refusal;
    if (seat == nullptr) {
      refusal = "Join a room first";
    } else if (self->game_) {
      refusal = "Game has already started";
    } else if (seat != &self->seats_.front()) {
      refusal = "Only the host can start the game";
    } else if (self->seats_.size() < kMinSeatsToStart) {
      refusal = "At least 2 players are needed to start";
    }
    if (!refusal.empty()) {
      connection->send(makeError(refusal));
      connection->finishRequest();
      return;
    }
    self->game_.emplace(self->identities());
    self->logEvent("game started with " + std::to_string(self->seats_.size()) + " players");
    self->broadcast(self->startedMessage());
    self->armTurnTimer();
    connection->finishRequest();
  });
}

void Room::act(std::shared_ptr<Connection> connection, Json action) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection),
                      action = std::move(action)]() mutable {
    Seat* seat = self->seatOf(connection.get());
    std::optional<std::string> refusal;
    if (seat == nullptr) {
      refusal = "Join a room first";
    } else if (!self->game_) {
      refusal = "Game has not started";
    } else {
      refusal = self->game_->apply(seat->identity.uuid(), std::move(action));
    }
    if (refusal) {
      connection->send(makeError(*refusal));
    } else {
      self->afterStateChange();
    }
    connection->finishRequest();
  });
}

void Room::detach(std::shared_ptr<Connection> connection) {
  net::post(strand_, [self = shared_from_this(), connection = std::move(connection)] {
    Seat* seat = self->seatOf(connection.get());
    if (seat == nullptr || self->closed_) {
      return;
    }
    std::string playerId = seat->identity.uuid();
    if (!self->game_) {
      // Nothing is dealt yet, so the seat goes; the next player in line becomes the host.
      self->seats_.erase(self->seats_.begin() + (seat - self->seats_.data()));
      for (std::size_t i = 0; i < self->seats_.size(); ++i) {
        self->seats_[i].identity =
            PlayerIdentity(self->seats_[i].identity.uuid(), self->seats_[i].identity.name(),
                           std::to_string(i + 1));
      }
      self->logEvent(ServerLog::quote(playerId) + " left");
      if (self->seats_.empty()) {
        self->close("empty");
      }
      return;
    }
    seat->connection.reset();
    self->logEvent(ServerLog::quote(playerId) + " dropped, seat kept");
    bool anyoneConnected = std::any_of(self->seats_.begin(), self->seats_.end(),
                                       [](const Seat& s) { return s.connection != nullptr; });
    if (!anyoneConnected) {
      if (self->game_->finished()) {
        self->close("game over, everyone left");
      } else {
        self->armAbandonTimer();
      }
    }
  });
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
      self->onTurnTimeout(generation);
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
    bool anyoneConnected = std::any_of(self->seats_.begin(), self->seats_.end(),
                                       [](const Seat& s) { return s.connection != nullptr; });
    if (!error && !anyoneConnected) {
      self->close("abandoned");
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
  context_.rooms.remove(id_);
}

void Room::logEvent(const std::string& text) {
  context_.log.write("room " + id_ + ": " + text);
}

}  // namespace glimmora
