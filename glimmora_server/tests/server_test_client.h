// A blocking WebSocket client for the server tests. Every operation has a deadline, so a server
// that stays silent fails the test instead of hanging it.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glimmora_shared/util/json.h"

namespace glimmora::test {

using namespace std::chrono_literals;

// What ended a read: a message, or the connection closing (with the close code the server sent,
// when it sent one).
struct Received {
  std::optional<Json> message;
  bool closed = false;
  std::optional<int> closeCode;
};

class TestClient {
 public:
  // Connects and completes the WebSocket handshake on `path`; throws on failure.
  explicit TestClient(std::uint16_t port, const std::string& path = "/");

  void sendText(std::string_view text);
  void sendBinary(std::string_view bytes);
  // A ping frame; false once the connection no longer takes one.
  bool ping();
  // {"type": type, "payload": payload}
  void send(std::string_view type, Json payload = Json::object());

  // The next message or the close; throws std::runtime_error when nothing comes in time.
  Received receiveAny(std::chrono::milliseconds limit = 10s);
  // The next message; throws when the connection closes or nothing comes in time.
  Json receive(std::chrono::milliseconds limit = 10s);
  // The next message of `type`, which must come next apart from room rosters ("room_update"
  // comes whenever a room's members change or come and go), game logs ("game_log" follows the
  // state sent to a player back in a game) and presence ("game_event"), which only the tests of
  // them look at; returns its "data".
  Json expect(std::string_view type);
  // The next message, which must be an error; returns its text.
  std::string expectError();

  // Sends login (with the resume token, when given) and waits for login_ack; returns the new
  // resume token it carries.
  std::string login(const std::string& playerId, const std::string& name = "Tester",
                    const std::optional<std::string>& resumeToken = std::nullopt);
  // Closes from the client side.
  void close();

 private:
  // Starts one asynchronous operation and runs it to completion or the deadline.
  template <class Start>
  boost::beast::error_code run(Start start, std::chrono::milliseconds limit);
  void write(std::string_view bytes, bool text);

  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
};

}  // namespace glimmora::test
