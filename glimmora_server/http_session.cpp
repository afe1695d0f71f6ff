// The read loop of a plain HTTP connection, and the hand-over of WebSocket upgrades.
#include "glimmora_server/http_session.h"

#include <boost/asio/dispatch.hpp>

#include <algorithm>
#include <limits>

#include "glimmora_server/http_answer.h"
#include "glimmora_server/log_tally.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/websocket_session.h"

namespace glimmora {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

std::string peerName(const net::ip::tcp::endpoint& peer) {
  return peer.address().to_string() + ":" + std::to_string(peer.port());
}

}  // namespace

HttpSession::HttpSession(StrandSocket&& socket, const net::ip::tcp::endpoint& peer,
                         ServerContext& context, ConnectionSlot slot)
    : stream_(std::move(socket)),
      context_(context),
      slot_(std::move(slot)),
      peer_(peerName(peer)),
      closesAt_(std::chrono::steady_clock::now() + context.limits.httpConnectionLifetime),
      buffer_(context.limits.maxHttpBufferBytes) {}

void HttpSession::run() {
  slot_->track(weak_from_this());
  // The session is reached through the listener's strand; its own work goes on its strand.
  net::dispatch(stream_.get_executor(),
                beast::bind_front_handler(&HttpSession::readRequest, shared_from_this()));
}

void HttpSession::shutdown() {
  net::post(stream_.get_executor(), [self = shared_from_this()] {
    beast::error_code ignored;
    self->stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    self->stream_.close();
  });
}

void HttpSession::readRequest() {
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(context_.limits.maxHttpHeaderBytes));
  // Only headers are read: a body announced in one is refused, whatever its length, before
  // any of it is read.
  parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
  // Each request within its own time, and all of them within the connection's lifetime.
  stream_.expires_at(
      std::min(std::chrono::steady_clock::now() + context_.limits.requestTimeout, closesAt_));
  http::async_read_header(stream_, buffer_, *parser_,
                          beast::bind_front_handler(&HttpSession::onHeader, shared_from_this()));
}

void HttpSession::onHeader(beast::error_code error, std::size_t) {
  if (error) {
    if (error != http::error::end_of_stream && error != net::error::operation_aborted &&
        error != net::error::connection_reset && error != net::error::eof) {
      note(error == beast::error::timeout ? "timed out" : "bad requests",
           "closed: " + (error == beast::error::timeout ? std::string("timed out")
                                                        : "bad request: " + error.message()));
    }
    return closeSocket();
  }
  HttpAnswer answer = answerHttpRequest(*parser_, ++requests_, context_.limits);
  if (!answer.line.empty()) {
    note(answer.kind, answer.line);
  } else if (!answer.kind.empty()) {
    context_.httpLog.count(answer.kind);
  }
  if (answer.upgrade) {
    // The upgrade's own timeout takes over.
    stream_.expires_never();
    auto session = std::make_shared<WebSocketSession>(stream_.release_socket(), context_,
                                                      std::move(*slot_), peer_);
    slot_.reset();
    session->run(parser_->release());
    return;
  }
  reply(std::move(answer.response), answer.keepAlive);
}

void HttpSession::reply(Response response, bool keepAlive) {
  response_ = std::make_shared<Response>(std::move(response));
  http::async_write(
      stream_, *response_,
      beast::bind_front_handler(&HttpSession::onWrite, shared_from_this(), keepAlive));
}

void HttpSession::onWrite(bool keepAlive, beast::error_code error, std::size_t) {
  response_.reset();
  if (error || !keepAlive) {
    // The socket closes with the session, once the answer is out.
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    return;
  }
  readRequest();
}

void HttpSession::closeSocket() {
  beast::error_code ignored;
  stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
}

void HttpSession::note(const std::string& kind, const std::string& text) {
  if (slot_) {
    context_.httpLog.note(kind, "#" + std::to_string(slot_->id()) + " " + peer_ + " " + text);
  }
}

}  // namespace glimmora
