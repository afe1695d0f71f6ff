// A plain HTTP connection: answers GET /health, 404 elsewhere, and hands WebSocket upgrade
// requests (on any path) to a WebSocketSession. It reads headers only: a request with a body is
// refused and the connection closed. What it holds is bounded: the bytes read and not yet
// handled, the requests it serves, and its whole lifetime.
#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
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
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  void readRequest();
  void onHeader(boost::beast::error_code error, std::size_t bytes);
  // Writes the response; the connection closes after it unless `keepAlive`.
  void reply(Response response, bool keepAlive);
  void onWrite(bool keepAlive, boost::beast::error_code error, std::size_t bytes);
  void closeSocket();
  // An event in the log's bursts (see LogTally): `kind` is what it is counted as.
  void note(const std::string& kind, const std::string& text);

  StrandStream stream_;
  ServerContext& context_;
  std::optional<ConnectionSlot> slot_;
  std::string peer_;
  std::chrono::steady_clock::time_point closesAt_;
  std::size_t requests_ = 0;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  std::shared_ptr<Response> response_;
};

}  // namespace glimmora
