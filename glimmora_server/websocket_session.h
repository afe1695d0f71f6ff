// One client's WebSocket connection: reads one message at a time, answers login itself, hands
// room requests to rooms, and writes the queued messages one at a time, all on its own strand.
#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "glimmora_server/connection.h"
#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/protocol.h"
#include "glimmora_server/rate_limiter.h"
#include "glimmora_server/server_context.h"

namespace glimmora {

class Room;

class WebSocketSession final : public Connection,
                               public Closable,
                               public std::enable_shared_from_this<WebSocketSession> {
 public:
  WebSocketSession(boost::beast::tcp_stream&& stream, ServerContext& context, ConnectionSlot slot,
                   std::string peer);

  // Completes the upgrade the HTTP session read, then serves the connection.
  void run(boost::beast::http::request<boost::beast::http::string_body> request);

  std::uint64_t id() const override { return slot_.id(); }
  void send(OutgoingMessage message) override;
  void finishRequest() override;
  void finishJoin(bool seated) override;
  void shutdown() override;
  void abort() override;

 private:
  void onAccept(boost::beast::error_code error);
  void readNext();
  void onRead(boost::beast::error_code error, std::size_t bytes);
  void handle(ClientMessage message);
  void handleLogin(const Json& payload);
  void handleCreateRoom(const Json& payload);
  void handleJoinRoom(const Json& payload);
  void answer(OutgoingMessage message);
  void refuse(const std::string& message);
  void enqueue(OutgoingMessage message);
  void writeNext();
  void onWrite(boost::beast::error_code error, std::size_t bytes);
  // A close frame with the code, once the write in flight is done.
  void closeWith(boost::beast::websocket::close_code code, const std::string& why);
  void closeNow(const std::string& why);
  void onClosed(const std::string& why);
  void log(const std::string& text);

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  ServerContext& context_;
  ConnectionSlot slot_;
  std::string peer_;
  boost::beast::flat_buffer buffer_;
  RateLimiter rate_;
  boost::asio::steady_timer loginTimer_;
  std::deque<OutgoingMessage> queue_;
  bool writing_ = false;
  bool closing_ = false;
  bool closed_ = false;
  std::optional<boost::beast::websocket::close_reason> pendingClose_;
  std::string closeWhy_;
  std::optional<LoginRequest> player_;
  // The room this connection sits in, and the one it has asked to join.
  std::shared_ptr<Room> room_;
  std::shared_ptr<Room> joining_;
};

}  // namespace glimmora
