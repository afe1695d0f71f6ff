// Health check, 404s and the hand-over of WebSocket upgrades.
#include "glimmora_server/http_session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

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

http::response<http::string_body> respond(const http::request<http::string_body>& request) {
  http::status status = http::status::not_found;
  std::string body = "Not found\n";
  if (request.target() == "/health") {
    if (request.method() == http::verb::get || request.method() == http::verb::head) {
      status = http::status::ok;
      body = "ok\n";
    } else {
      status = http::status::method_not_allowed;
      body = "Method not allowed\n";
    }
  }
  http::response<http::string_body> response{status, request.version()};
  response.set(http::field::server, "glimmora-server");
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  if (status == http::status::method_not_allowed) {
    response.set(http::field::allow, "GET, HEAD");
  }
  response.keep_alive(request.keep_alive());
  response.body() = request.method() == http::verb::head ? "" : body;
  response.prepare_payload();
  if (request.method() == http::verb::head) {
    response.content_length(body.size());
  }
  return response;
}

}  // namespace

HttpSession::HttpSession(StrandSocket&& socket, const net::ip::tcp::endpoint& peer,
                         ServerContext& context, ConnectionSlot slot)
    : stream_(std::move(socket)),
      context_(context),
      slot_(std::move(slot)),
      peer_(peerName(peer)) {}

void HttpSession::run() {
  slot_->track(weak_from_this());
  log("connected");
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
  parser_->body_limit(context_.limits.maxHttpBodyBytes);
  stream_.expires_after(context_.limits.requestTimeout);
  http::async_read(stream_, buffer_, *parser_,
                   beast::bind_front_handler(&HttpSession::onRead, shared_from_this()));
}

void HttpSession::onRead(beast::error_code error, std::size_t) {
  if (error) {
    if (error != http::error::end_of_stream && error != net::error::operation_aborted) {
      log("closed: " + (error == beast::error::timeout ? std::string("timed out")
                                                       : "bad request: " + error.message()));
    } else {
      log("closed");
    }
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    return;
  }
  if (beast::websocket::is_upgrade(parser_->get())) {
    auto session = std::make_shared<WebSocketSession>(stream_.release_socket(), context_,
                                                      std::move(*slot_), peer_);
    slot_.reset();
    session->run(parser_->release());
    return;
  }
  http::request<http::string_body> request = parser_->release();
  auto response = std::make_shared<http::response<http::string_body>>(respond(request));
  log(std::string(request.method_string().data(), request.method_string().size()) + " " +
      ServerLog::quote(std::string_view(request.target().data(), request.target().size()), 64) +
      " " + std::to_string(response->result_int()));
  response_ = response;
  bool keepAlive = response->keep_alive();
  http::async_write(
      stream_, *response,
      beast::bind_front_handler(&HttpSession::onWrite, shared_from_this(), keepAlive));
}

void HttpSession::onWrite(bool keepAlive, beast::error_code error, std::size_t) {
  response_.reset();
  if (error || !keepAlive) {
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    return;
  }
  readRequest();
}

void HttpSession::log(const std::string& text) {
  if (slot_) {
    context_.log.write("#" + std::to_string(slot_->id()) + " " + peer_ + " " + text);
  }
}

}  // namespace glimmora
