// A plain HTTP connection: answers GET /health, 404 elsewhere, and hands WebSocket upgrade
// requests (on any path) to a WebSocketSession.
#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>
#include <optional>
#include <string>

#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/strand.h"

namespace glimmora {

class HttpSession final : public Closable, public std::enable_shared_from_this<HttpSession> {
 public:
  // `peer`: the socket's remote end, which the listener has already read.
  HttpSession(StrandSocket&& socket, const boost::asio::ip::tcp::endpoint& peer,
              ServerContext& context, ConnectionSlot slot);

  void run();
  void shutdown() override;
  void abort() override { shutdown(); }

 private:
  void readRequest();
  void onRead(boost::beast::error_code error, std::size_t bytes);
  void onWrite(bool keepAlive, boost::beast::error_code error, std::size_t bytes);
  void log(const std::string& text);

  StrandStream stream_;
  ServerContext& context_;
  std::optional<ConnectionSlot> slot_;
  std::string peer_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  std::shared_ptr<boost::beast::http::response<boost::beast::http::string_body>> response_;
};

}  // namespace glimmora
