// The per-connection read and write loops. Reads pause while a request is being handled, which
// keeps each client's messages in order and gives a flooding client no queue to fill on the
// server; writes are bounded in bytes and in time, so a client that does not read costs little
// and nothing else waits for it.
#include "glimmora_server/websocket_session.h"

#include <boost/asio/post.hpp>

#include "glimmora_server/server_log.h"

namespace glimmora {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace websocket = beast::websocket;

WebSocketSession::WebSocketSession(StrandSocket&& socket, ServerContext& context,
                                   ConnectionSlot slot, std::string peer)
    : ClientSession(context, socket.get_executor(), slot.id(), std::move(peer), slot.host()),
      ws_(std::move(socket)),
      context_(context),
      slot_(std::move(slot)),
      rate_(context.limits.messageBurst, context.limits.messagesPerSecond),
      loginTimer_(ws_.get_executor()),
      writeDeadline_(ws_.get_executor(),
                     [this] { closeNow("not reading: a write took longer than the deadline"); }),
      idle_(ws_.get_executor(), [this] { onIdle(); }) {}

std::shared_ptr<WebSocketSession> WebSocketSession::self() {
  return std::static_pointer_cast<WebSocketSession>(shared_from_this());
}

void WebSocketSession::run(http::request<http::string_body> request) {
  slot_.track(std::weak_ptr<Closable>(self()));
  // The stream times the opening and closing handshakes. The idle timeout is this session's:
  // the stream's own would cancel and start a timer wait on every read.
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = context_.limits.requestTimeout;
  timeouts.idle_timeout = websocket::stream_base::none();
  timeouts.keep_alive_pings = false;
  ws_.set_option(timeouts);
  ws_.control_callback([this](websocket::frame_type kind, beast::string_view) {
    heardFrom();
    // Pings and pongs cost an answer or a timer each, like a message: they share its rate. The
    // stream may not be used from inside this callback, so the close comes right after it.
    if (kind != websocket::frame_type::close && !rate_.allow() && !flooded_) {
      flooded_ = true;
      net::post(ws_.get_executor(), [self = self()] {
        self->closeWith(websocket::close_code::policy_error, "message flood");
      });
    }
  });
  ws_.read_message_max(context_.limits.maxMessageBytes);
  // A state is one frame and one send: fragments of the write buffer's size would split the
  // larger states in two, each its own system call.
  ws_.auto_fragment(false);
  ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(http::field::server, "glimmora-server");
  }));
  log("websocket upgrade on " +
      ServerLog::quote(std::string_view(request.target().data(), request.target().size()), 64));
  ws_.async_accept(request, beast::bind_front_handler(&WebSocketSession::onAccept, self()));
}

void WebSocketSession::onAccept(beast::error_code error) {
  if (error) {
    return onClosed("handshake failed: " + error.message());
  }
  loginTimer_.expires_after(context_.limits.loginTimeout);
  loginTimer_.async_wait([self = self()](beast::error_code waitError) {
    if (!waitError && !self->loggedIn()) {
      self->closeWith(websocket::close_code::policy_error, "no login in time");
    }
  });
  heardFrom();
  readNext();
}

void WebSocketSession::heardFrom() {
  // A closing connection is timed by the stream's close handshake instead.
  if (closing_) {
    return;
  }
  pinged_ = false;
  idle_.expiresAfter(context_.limits.idleTimeout / 2, shared_from_this());
}

void WebSocketSession::onIdle() {
  if (closing_) {
    return;
  }
  if (pinged_) {
    return closeNow("timed out");
  }
  pinged_ = true;
  idle_.expiresAfter(context_.limits.idleTimeout / 2, shared_from_this());
  // One ping at a time: one still waiting behind a write is as good as a new one.
  if (!pingInFlight_) {
    pingInFlight_ = true;
    ws_.async_ping({}, [self = self()](beast::error_code) { self->pingInFlight_ = false; });
  }
}

void WebSocketSession::readNext() {
  if (closing_) {
    return;
  }
  ws_.async_read(buffer_, beast::bind_front_handler(&WebSocketSession::onRead, self()));
}

void WebSocketSession::onRead(beast::error_code error, std::size_t) {
  if (error) {
    // Beast has already sent the close frame for a protocol violation (1007 for text that is
    // not UTF-8, 1009 for a message over the limit).
    std::string why = error == websocket::error::closed              ? "closed by client"
                      : error == beast::error::timeout               ? "timed out"
                      : error == websocket::error::message_too_big   ? "message too large"
                      : error == websocket::error::bad_frame_payload ? "invalid frame payload, "
                                                                       "such as text that is not "
                                                                       "UTF-8"
                                                                     : error.message();
    return onClosed(why);
  }
  if (closing_) {
    buffer_.clear();
    return;
  }
  heardFrom();
  if (!rate_.allow()) {
    buffer_.clear();
    return closeWith(websocket::close_code::policy_error, "message flood");
  }
  if (!ws_.got_text()) {
    buffer_.clear();
    deliver(makeError("Only text messages are accepted"));
    return readNext();
  }
  std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.clear();
  receive(text);
  if (loggedIn()) {
    loginTimer_.cancel();
  }
}

void WebSocketSession::shutdown() {
  net::post(ws_.get_executor(), [self = self()] {
    // 1012: the client may come back once the server is up again.
    self->closeWith(websocket::close_code::service_restart, "server shutting down");
  });
}

void WebSocketSession::abort() {
  net::post(ws_.get_executor(), [self = self()] { self->closeNow("server shutting down"); });
}

void WebSocketSession::deliver(OutgoingMessage message) {
  if (closing_) {
    return;
  }
  if (queuedBytes_ + message->size() > context_.limits.maxQueuedBytes) {
    return closeNow("not reading: more than " + std::to_string(context_.limits.maxQueuedBytes) +
                    " bytes waiting to be sent");
  }
  queuedBytes_ += message->size();
  queue_.push_back(std::move(message));
  if (!writing_) {
    writeNext();
  }
}

void WebSocketSession::writeNext() {
  writing_ = true;
  writeDeadline_.expiresAfter(context_.limits.writeTimeout, shared_from_this());
  ws_.text(true);
  ws_.async_write(net::buffer(*queue_.front()),
                  beast::bind_front_handler(&WebSocketSession::onWrite, self()));
}

void WebSocketSession::onWrite(beast::error_code error, std::size_t) {
  writing_ = false;
  writeDeadline_.clear();
  queuedBytes_ -= queue_.front()->size();
  queue_.pop_front();
  if (error) {
    return closeNow("write failed: " + error.message());
  }
  if (pendingClose_) {
    websocket::close_reason reason = *pendingClose_;
    pendingClose_.reset();
    ws_.async_close(reason,
                    [self = self()](beast::error_code) { self->onClosed(self->closeWhy_); });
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
    queuedBytes_ -= queue_.back()->size();
    queue_.pop_back();
  }
  if (writing_) {
    pendingClose_ = websocket::close_reason(code);
    return;
  }
  ws_.async_close(websocket::close_reason(code),
                  [self = self()](beast::error_code) { self->onClosed(self->closeWhy_); });
}

void WebSocketSession::closeNow(const std::string& why) {
  if (!closing_) {
    closing_ = true;
    closeWhy_ = why;
  }
  beast::error_code ignored;
  ws_.next_layer().close(ignored);
  onClosed(closeWhy_);
}

void WebSocketSession::onClosed(const std::string& why) {
  if (closed_) {
    return;
  }
  closed_ = true;
  closing_ = true;
  loginTimer_.cancel();
  writeDeadline_.cancel();
  idle_.cancel();
  ended();
  log("closed: " + (closeWhy_.empty() ? why : closeWhy_));
}

}  // namespace glimmora
