// The per-connection message loop. Reads pause while a room handles a request, which keeps each
// client's messages in order and gives a flooding client no queue to fill on the server.
#include "glimmora_server/websocket_session.h"

#include <boost/asio/post.hpp>

#include "glimmora_server/player_directory.h"
#include "glimmora_server/room.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_log.h"

namespace glimmora {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace websocket = beast::websocket;

WebSocketSession::WebSocketSession(beast::tcp_stream&& stream, ServerContext& context,
                                   ConnectionSlot slot, std::string peer)
    : ws_(std::move(stream)),
      context_(context),
      slot_(std::move(slot)),
      peer_(std::move(peer)),
      rate_(context.limits.messageBurst, context.limits.messagesPerSecond),
      loginTimer_(ws_.get_executor()) {}

void WebSocketSession::run(http::request<http::string_body> request) {
  slot_.track(weak_from_this());
  // From here on the WebSocket timeouts govern the connection, not the HTTP read deadline.
  beast::get_lowest_layer(ws_).expires_never();
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = context_.limits.requestTimeout;
  timeouts.idle_timeout = context_.limits.idleTimeout;
  timeouts.keep_alive_pings = true;
  ws_.set_option(timeouts);
  ws_.read_message_max(context_.limits.maxMessageBytes);
  ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(http::field::server, "glimmora-server");
  }));
  log("websocket upgrade on " +
      ServerLog::quote(std::string_view(request.target().data(), request.target().size()), 64));
  ws_.async_accept(request,
                   beast::bind_front_handler(&WebSocketSession::onAccept, shared_from_this()));
}

void WebSocketSession::onAccept(beast::error_code error) {
  if (error) {
    return onClosed("handshake failed: " + error.message());
  }
  loginTimer_.expires_after(context_.limits.loginTimeout);
  loginTimer_.async_wait([self = shared_from_this()](beast::error_code waitError) {
    if (!waitError && !self->player_) {
      self->closeWith(websocket::close_code::policy_error, "no login in time");
    }
  });
  readNext();
}

void WebSocketSession::readNext() {
  if (closing_) {
    return;
  }
  ws_.async_read(buffer_, beast::bind_front_handler(&WebSocketSession::onRead, shared_from_this()));
}

void WebSocketSession::onRead(beast::error_code error, std::size_t) {
  if (error) {
    std::string why = error == websocket::error::closed            ? "closed by client"
                      : error == beast::error::timeout             ? "timed out"
                      : error == websocket::error::message_too_big ? "message too large"
                                                                   : error.message();
    return onClosed(why);
  }
  if (closing_) {
    buffer_.clear();
    return;
  }
  if (!rate_.allow()) {
    buffer_.clear();
    return closeWith(websocket::close_code::policy_error, "message flood");
  }
  if (!ws_.got_text()) {
    buffer_.clear();
    refuse("Only text messages are accepted");
    return readNext();
  }
  std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.clear();
  try {
    handle(parseClientMessage(text, context_.limits.maxJsonDepth));
  } catch (const ProtocolError& problem) {
    refuse(problem.what());
    readNext();
  }
}

void WebSocketSession::handle(ClientMessage message) {
  const std::string& type = message.type;
  if (type == "login") {
    handleLogin(message.payload);
    return readNext();
  }
  if (type != "create_room" && type != "join_room" && type != "start_game" &&
      type != "game_action") {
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
  if (type == "start_game") {
    room_->start(shared_from_this());
  } else {
    room_->act(shared_from_this(), readAction(message.payload));
  }
}

void WebSocketSession::handleLogin(const Json& payload) {
  LoginRequest request = readLogin(payload, context_.limits);
  if (player_ && player_->playerId != request.playerId) {
    throw ProtocolError("Already logged in as " + ServerLog::quote(player_->playerId));
  }
  if (!player_) {
    if (!context_.players.claim(request.playerId, shared_from_this())) {
      throw ProtocolError("Player " + ServerLog::quote(request.playerId) + " is already connected");
    }
    loginTimer_.cancel();
    log("logged in as " + ServerLog::quote(request.playerId) + " named " +
        ServerLog::quote(request.name));
    player_ = std::move(request);
  }
  Json data = Json::object();
  data["playerId"] = player_->playerId;
  answer(makeMessage("login_ack", std::move(data)));
}

void WebSocketSession::handleCreateRoom(const Json& payload) {
  int turnSeconds = readTurnDuration(payload, context_.limits);
  if (room_) {
    throw ProtocolError("Already in room " + room_->id());
  }
  std::shared_ptr<Room> room =
      context_.rooms.create(context_, turnSeconds, shared_from_this(), *player_);
  if (!room) {
    throw ProtocolError("The server is full; try again later");
  }
  room_ = room;
  room->announceCreated(shared_from_this());
}

void WebSocketSession::handleJoinRoom(const Json& payload) {
  std::string id = readRoomIdToJoin(payload);
  if (room_ && room_->id() != id) {
    throw ProtocolError("Already in room " + room_->id());
  }
  std::shared_ptr<Room> room = room_ ? room_ : context_.rooms.find(id);
  if (!room) {
    throw ProtocolError("Room " + id + " not found");
  }
  joining_ = room;
  room->join(shared_from_this(), *player_);
}

void WebSocketSession::send(OutgoingMessage message) {
  net::post(ws_.get_executor(),
            [self = shared_from_this(), message = std::move(message)] { self->enqueue(message); });
}

void WebSocketSession::finishRequest() {
  net::post(ws_.get_executor(), [self = shared_from_this()] { self->readNext(); });
}

void WebSocketSession::finishJoin(bool seated) {
  net::post(ws_.get_executor(), [self = shared_from_this(), seated] {
    if (seated && self->joining_ && !self->closed_) {
      self->room_ = self->joining_;
    }
    self->joining_.reset();
    self->readNext();
  });
}

void WebSocketSession::shutdown() {
  net::post(ws_.get_executor(), [self = shared_from_this()] {
    self->closeWith(websocket::close_code::going_away, "server shutting down");
  });
}

void WebSocketSession::abort() {
  net::post(ws_.get_executor(),
            [self = shared_from_this()] { self->closeNow("server shutting down"); });
}

void WebSocketSession::answer(OutgoingMessage message) {
  enqueue(std::move(message));
}

void WebSocketSession::refuse(const std::string& message) {
  enqueue(makeError(message));
}

void WebSocketSession::enqueue(OutgoingMessage message) {
  if (closing_) {
    return;
  }
  if (queue_.size() >= context_.limits.maxQueuedMessages) {
    return closeNow("not reading: send queue full");
  }
  queue_.push_back(std::move(message));
  if (!writing_) {
    writeNext();
  }
}

void WebSocketSession::writeNext() {
  writing_ = true;
  ws_.text(true);
  ws_.async_write(net::buffer(*queue_.front()),
                  beast::bind_front_handler(&WebSocketSession::onWrite, shared_from_this()));
}

void WebSocketSession::onWrite(beast::error_code error, std::size_t) {
  writing_ = false;
  queue_.pop_front();
  if (error) {
    return closeNow("write failed: " + error.message());
  }
  if (pendingClose_) {
    websocket::close_reason reason = *pendingClose_;
    pendingClose_.reset();
    ws_.async_close(reason, [self = shared_from_this()](beast::error_code) {
      self->onClosed(self->closeWhy_);
    });
    return;
  }
  if (!queue_.empty() && !closing_) {
    writeNext();
  }
}

void WebSocketSession::closeWith(websocket::close_code code, const std::string& why) {
  if (closing_) {
    return;
  }
  closing_ = true;
  closeWhy_ = why;
  // Unsent messages are dropped; the one being written must stay until its write completes.
  while (queue_.size() > (writing_ ? 1u : 0u)) {
    queue_.pop_back();
  }
  if (writing_) {
    pendingClose_ = websocket::close_reason(code);
    return;
  }
  ws_.async_close(websocket::close_reason(code), [self = shared_from_this()](beast::error_code) {
    self->onClosed(self->closeWhy_);
  });
}

void WebSocketSession::closeNow(const std::string& why) {
  if (!closing_) {
    closing_ = true;
    closeWhy_ = why;
  }
  beast::get_lowest_layer(ws_).close();
  onClosed(closeWhy_);
}

void WebSocketSession::onClosed(const std::string& why) {
  if (closed_) {
    return;
  }
  closed_ = true;
  closing_ = true;
  loginTimer_.cancel();
  // The rooms hear of the drop before the id is free again, so a reconnection's join always
  // reaches a room after this connection has left its seat.
  if (room_) {
    room_->detach(shared_from_this());
  }
  if (joining_ && joining_ != room_) {
    joining_->detach(shared_from_this());
  }
  room_.reset();
  joining_.reset();
  if (player_) {
    context_.players.release(player_->playerId, this);
  }
  log("closed: " + (closeWhy_.empty() ? why : closeWhy_));
}

void WebSocketSession::log(const std::string& text) {
  context_.log.write("#" + std::to_string(id()) + " " + peer_ + " " + text);
}

}  // namespace glimmora
