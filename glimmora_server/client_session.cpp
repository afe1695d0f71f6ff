// The protocol of one connection, above its transport.
#include "glimmora_server/client_session.h"

#include <boost/asio/post.hpp>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/room.h"
#include "glimmora_server/room_quota.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/utf8_text.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;

namespace {

constexpr const char* kStopping = "The server is shutting down; try again in a moment";

}  // namespace

ClientSession::ClientSession(ServerContext& context, Strand strand, std::uint64_t id,
                             std::string peer, std::string host)
    : context_(context),
      strand_(std::move(strand)),
      id_(id),
      peer_(std::move(peer)),
      host_(std::move(host)) {}

// Catches whatever a step throws, so nothing reaches the strand's executor. The ended_ test comes
// after the step because the step itself may have ended the session, and closeWith() must not be
// called after that.
template <class Step>
void ClientSession::guarded(const char* what, Step step) {
  try {
    step();
    return;
  } catch (const std::exception& error) {
    log(std::string("unexpected error ") + what + ": " + ServerLog::quote(errorText(error), 300));
  } catch (...) {
    log(std::string("unexpected error ") + what);
  }
  if (!ended_) {
    closeWith(websocket::close_code::internal_error, "internal error");
  }
}

// Two layers of catching separate the client's mistakes from the server's. A ProtocolError is
// answered with an error message and reading goes on; anything else passes through to guarded(),
// which closes the connection. The error reply is itself inside guarded(), so a failure while
// delivering it closes the connection too.
void ClientSession::receive(std::string_view text) {
  guarded("handling a message", [&] {
    try {
      if (!isValidUtf8(text)) {
        throw ProtocolError("Invalid message: text must be UTF-8");
      }
      handle(parseClientMessage(text, context_.limits.maxJsonDepth));
    } catch (const ProtocolError& problem) {
      deliver(makeError(problem.what()));
      readNext();
    }
  });
}

void ClientSession::handle(ClientMessage message) {
  const std::string& type = message.type;
  if (type == "login") {
    return handleLogin(message.payload);
  }
  // Unknown types are refused before the login and room checks, so the client hears of the wrong
  // type whatever its state. The last else below relies on this list: what reaches it can only be
  // "game_action", so a type added here needs a branch of its own there.
  if (type != "create_room" && type != "join_room" && type != "leave_room" &&
      type != "room_settings" && type != "start_game" && type != "game_action" &&
      type != "resign" && type != "claim" && type != "play_again") {
    throw ProtocolError("Unknown message type " + ServerLog::quote(type, 32));
  }
  if (!player_) {
    throw ProtocolError("Log in first");
  }
  if (type == "create_room") {
    return handleCreateRoom(message.payload);
  }
  if (type == "join_room") {
    return handleJoinRoom(message.payload);
  }
  if (!room_) {
    throw ProtocolError("Join a room first");
  }
  if (type == "leave_room") {
    return handleLeaveRoom();
  }
  // Nothing in these branches reads the next message. The request stays open until finishRequest()
  // or answer() is called on this session, which keeps a client to one room request at a time. A
  // payload that fails to parse throws before the room is called, and receive() then reads on.
  if (type == "room_settings") {
    room_->configure(shared_from_this(), readRoomSettings(message.payload, context_.limits));
  } else if (type == "start_game") {
    room_->start(shared_from_this());
  } else if (type == "play_again") {
    room_->playAgain(shared_from_this());
  } else if (type == "resign") {
    room_->resign(shared_from_this());
  } else if (type == "claim") {
    room_->claim(shared_from_this(), readClaim(message.payload));
  } else {
    room_->act(shared_from_this(), readAction(std::move(message.payload)));
  }
}

void ClientSession::handleLogin(const Json& payload) {
  LoginRequest request = readLogin(payload, context_.limits);
  std::optional<std::string> token = readResumeToken(payload);
  if (context_.rooms.stopping()) {
    throw ProtocolError(kStopping);
  }
  // Logging in again under the same id is let through and ends in another "login_ack"; only a
  // different id is refused.
  if (player_ && player_->playerId != request.playerId) {
    throw ProtocolError("Already logged in as " + ServerLog::quote(player_->playerId));
  }
  PlayerDirectory::LoginOutcome outcome =
      context_.players.login(request.playerId, shared_from_this(), token);
  switch (outcome.result) {
    case PlayerDirectory::LoginResult::alreadyConnected:
      throw ProtocolError("Player " + ServerLog::quote(request.playerId) + " is already connected");
    case PlayerDirectory::LoginResult::tokenRequired:
      log("refused a login as " + ServerLog::quote(request.playerId) +
          (token ? ": wrong resume token" : ": no resume token"));
      throw ProtocolError("Player " + ServerLog::quote(request.playerId) +
                          " holds a seat in a room; only the player who took it can log in " +
                          "again, with the resume token the server gave at login");
    case PlayerDirectory::LoginResult::accepted:
      break;
  }
  // A repeated login keeps the first request, its name included. The log line comes before the
  // move, which empties the request's strings.
  if (!player_) {
    log("logged in as " + ServerLog::quote(request.playerId) + " named " +
        ServerLog::quote(request.name) + (token ? " with a resume token" : ""));
    player_ = std::move(request);
  }
  // An empty token means none was issued this time, so the one already held stays and is what the
  // acknowledgement repeats.
  if (!outcome.resumeToken.empty()) {
    resumeToken_ = std::move(outcome.resumeToken);
  }
  acknowledgeLogin(std::move(outcome.seatedRooms));
}

// Room ids that the registry no longer finds are skipped. With no room left to wait for, the
// answer goes out at once.
void ClientSession::acknowledgeLogin(std::vector<std::string> seatedRooms) {
  std::vector<std::shared_ptr<Room>> rooms;
  for (const std::string& id : seatedRooms) {
    if (std::shared_ptr<Room> room = context_.rooms.find(id)) {
      rooms.push_back(std::move(room));
    }
  }
  if (rooms.empty()) {
    deliverLoginAck();
    return readNext();
  }
  // Counted on this strand only.
  auto waiting = std::make_shared<std::size_t>(rooms.size());
  // The counter holds the full number before the first call, so an early callback cannot bring it
  // to zero too soon: with two rooms it goes 2, 1, 0 and only the last one answers. Each callback
  // posts back to this strand, since the count is not atomic, and its shared pointer keeps the
  // session alive meanwhile.
  for (const std::shared_ptr<Room>& room : rooms) {
    room->keepTokens([self = shared_from_this(), waiting] {
      net::post(self->strand_, [self, waiting] {
        if (--*waiting == 0 && !self->ended_) {
          self->guarded("answering a login", [&] {
            self->deliverLoginAck();
            self->readNext();
          });
        }
      });
    });
  }
}

void ClientSession::deliverLoginAck() {
  // The token goes to this connection only, and into no log line.
  Json data = Json::object();
  data["playerId"] = player_->playerId;
  data["resumeToken"] = resumeToken_;
  deliver(makeMessage("login_ack", std::move(data)));
}

void ClientSession::handleCreateRoom(const Json& payload) {
  int turnSeconds = readTurnDuration(payload, context_.limits);
  if (room_) {
    throw ProtocolError("Already in room " + room_->id());
  }
  if (context_.rooms.stopping()) {
    throw ProtocolError(kStopping);
  }
  // Asked only once the checks above have passed, so a request refused for a bad payload, a held
  // room or a stopping server does not reach the quota.
  if (!context_.roomQuota.allow(host_)) {
    log("refused a room: " + std::to_string(context_.limits.roomsPerHostPerMinute) +
        " rooms a minute from " + host_);
    throw ProtocolError("Too many rooms created from your address; you may create " +
                        std::to_string(context_.limits.roomsPerHostPerMinute) +
                        " a minute, so try again shortly");
  }
  // The registry can still refuse because it is stopping, as the earlier check and this call are
  // separate steps.
  RoomRegistry::Created created =
      context_.rooms.create(context_, turnSeconds, shared_from_this(), *player_, host_);
  switch (created.refusal) {
    case RoomRegistry::Refusal::stopping:
      throw ProtocolError(kStopping);
    case RoomRegistry::Refusal::full:
      throw ProtocolError("The server is full; try again later");
    case RoomRegistry::Refusal::hostFull:
      log("refused a room: " + std::to_string(context_.limits.maxOpenRoomsPerHost) +
          " rooms open from " + host_);
      throw ProtocolError("Too many open rooms from your address (at most " +
                          std::to_string(context_.limits.maxOpenRoomsPerHost) +
                          "); try again once one has closed");
    case RoomRegistry::Refusal::none:
      break;
  }
  std::shared_ptr<Room> room = std::move(created.room);
  // The new room becomes the current one directly, without the joining_ stage a join goes through,
  // because create() has already returned it.
  room_ = room;
  room->announceCreated(shared_from_this());
}

// Expects room_ to be set, which handle() checks. Taking it out first means a later ended() does
// not detach from a room already left, and the local pointer keeps the room alive until its id is
// in the reply.
void ClientSession::handleLeaveRoom() {
  std::shared_ptr<Room> room = std::exchange(room_, nullptr);
  room->leaveRoom(shared_from_this());
  Json data = Json::object();
  data["roomId"] = room->id();
  deliver(makeMessage("room_left", std::move(data)));
  // The room frees the seat on its own strand, before anything this connection asks of it next.
  readNext();
}

// Asking for the room the connection already sits in is allowed and goes to that room again,
// through the pointer held here and not through the registry.
void ClientSession::handleJoinRoom(const Json& payload) {
  std::string id = readRoomIdToJoin(payload);
  if (room_ && room_->id() != id) {
    throw ProtocolError("Already in room " + room_->id());
  }
  std::shared_ptr<Room> room = room_ ? room_ : context_.rooms.find(id);
  if (!room) {
    throw ProtocolError(context_.rooms.stopping() ? kStopping : "Room " + id + " not found");
  }
  // Remembered before the room is asked, so that if the connection drops before finishJoin()
  // arrives, ended() still tells this room. It becomes room_ only once the room reports a seat.
  joining_ = room;
  room->join(shared_from_this(), *player_);
}

// Posting lets a caller on another strand use this, and ended_ is read when the work runs, not
// when it is queued: a message overtaken by the end of the connection is dropped. It does not read
// on, so it suits messages that answer no request.
void ClientSession::send(OutgoingMessage message) {
  net::post(strand_, [self = shared_from_this(), message = std::move(message)]() mutable {
    if (!self->ended_) {
      self->guarded("queueing a message", [&] { self->deliver(std::move(message)); });
    }
  });
}

void ClientSession::finishRequest() {
  net::post(strand_, [self = shared_from_this()] {
    if (!self->ended_) {
      self->guarded("reading on", [&] { self->readNext(); });
    }
  });
}

void ClientSession::answer(OutgoingMessage message) {
  net::post(strand_, [self = shared_from_this(), message = std::move(message)]() mutable {
    if (!self->ended_) {
      // If delivering throws, the next message is not read and guarded() closes the connection
      // instead.
      self->guarded("answering a request", [&] {
        self->deliver(std::move(message));
        self->readNext();
      });
    }
  });
}

// Without a seat room_ stays as it was, so a refused repeat join does not make the session forget
// its room. joining_ is cleared either way, which allows for the next attempt.
void ClientSession::finishJoin(bool seated) {
  net::post(strand_, [self = shared_from_this(), seated] {
    if (self->ended_) {
      return;
    }
    if (seated && self->joining_) {
      self->room_ = self->joining_;
    }
    self->joining_.reset();
    self->guarded("reading on", [&] { self->readNext(); });
  });
}

void ClientSession::roomClosed(const std::string& roomId) {
  net::post(strand_, [self = shared_from_this(), roomId] {
    // The id is compared because the notice may arrive after the client has left that room and
    // entered another, which must stay. No ended_ check is needed: room_ is already empty by then.
    if (self->room_ && self->room_->id() == roomId) {
      self->room_.reset();
    }
  });
}

// Closes without reading on, so the failed request is the last one this connection makes.
void ClientSession::failRequest() {
  net::post(strand_, [self = shared_from_this()] {
    if (!self->ended_) {
      self->closeWith(websocket::close_code::internal_error, "internal error in the room");
    }
  });
}

void ClientSession::ended() {
  if (ended_) {
    return;
  }
  // Set before the rooms are told, so work already queued on the strand finds the session over and
  // neither delivers nor reads.
  ended_ = true;
  // The rooms hear of the drop before the id is free again, so a reconnection's join always
  // reaches a room after this connection has left its seat.
  if (room_) {
    room_->detach(shared_from_this());
  }
  // During a repeat join both pointers name the same room, which must hear of the drop once, not
  // twice.
  if (joining_ && joining_ != room_) {
    joining_->detach(shared_from_this());
  }
  room_.reset();
  joining_.reset();
  if (player_) {
    context_.players.release(player_->playerId, this);
  }
}

void ClientSession::log(const std::string& text) {
  context_.log.write("#" + std::to_string(id_) + " " + peer_ + " " + text);
}

}  // namespace glimmora
