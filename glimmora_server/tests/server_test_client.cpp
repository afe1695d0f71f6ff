// The test client: asynchronous Beast calls run to completion on a private io_context, with the
// TCP stream's deadline bounding each one.
#include "server_test_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/error.hpp>

#include <stdexcept>

namespace glimmora::test {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

// Bounds each connect, handshake, write, ping and close on its own, so the constructor may take up
// to 20 s in all. Reads take their limit from the caller.
constexpr std::chrono::seconds kStepLimit{10};

}  // namespace

// Turns one asynchronous call into a blocking one: `start` launches it with the handler given, and
// io_.run() returns once nothing is left to do. The handler may therefore refer to the locals
// here, and its trailing pack swallows results such as a byte count.
template <class Start>
beast::error_code TestClient::run(Start start, std::chrono::milliseconds limit) {
  beast::error_code result;
  bool done = false;
  // The deadline covers only operations started after it is set, hence `start` being a callable
  // run afterwards.
  beast::get_lowest_layer(ws_).expires_after(limit);
  start([&](beast::error_code error, auto&&...) {
    result = error;
    done = true;
  });
  // An io_context that has run out of work stays stopped; without the restart every run after the
  // first would return at once.
  io_.restart();
  io_.run();
  if (!done) {
    throw std::runtime_error("operation did not complete");
  }
  return result;
}

TestClient::TestClient(std::uint16_t port, const std::string& path) : ws_(io_) {
  tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
  auto check = [](beast::error_code error, const char* step) {
    if (error) {
      throw std::runtime_error(std::string(step) + " failed: " + error.message());
    }
  };
  check(run([&](auto handler) { beast::get_lowest_layer(ws_).async_connect(endpoint, handler); },
            kStepLimit),
        "connect");
  check(run(
            [&](auto handler) {
              ws_.async_handshake("127.0.0.1:" + std::to_string(port), path, handler);
            },
            kStepLimit),
        "handshake");
}

void TestClient::write(std::string_view bytes, bool text) {
  // The stream keeps this mode between writes, so it is set each time; otherwise text sent after
  // binary would go out as binary.
  ws_.text(text);
  beast::error_code error =
      run([&](auto handler) { ws_.async_write(net::buffer(bytes.data(), bytes.size()), handler); },
          kStepLimit);
  if (error) {
    throw std::runtime_error("write failed: " + error.message());
  }
}

bool TestClient::ping() {
  // An error code is true on failure, hence the negation. Success means the ping was sent, not
  // that a pong came back.
  return !run([&](auto handler) { ws_.async_ping({}, handler); }, kStepLimit);
}

void TestClient::sendText(std::string_view text) {
  write(text, true);
}

void TestClient::sendBinary(std::string_view bytes) {
  write(bytes, false);
}

void TestClient::send(std::string_view type, Json payload) {
  Json message = Json::object();
  message["type"] = type;
  message["payload"] = std::move(payload);
  sendText(message.dump());
}

Received TestClient::receiveAny(std::chrono::milliseconds limit) {
  beast::error_code result = run([&](auto handler) { ws_.async_read(buffer_, handler); }, limit);
  // A timeout throws instead of counting as a close. Beast has closed the socket by then, so the
  // client cannot be used further.
  if (result == beast::error::timeout) {
    throw std::runtime_error("no message within " + std::to_string(limit.count()) + " ms");
  }
  Received received;
  if (result) {
    received.closed = true;
    // The code survives a reset that follows the close frame.
    if (ws_.reason().code != websocket::close_code::none) {
      received.closeCode = static_cast<int>(ws_.reason().code);
    }
    return received;
  }
  received.message = Json::parse(beast::buffers_to_string(buffer_.data()));
  // async_read appends to the buffer, so a message left in it would run into the next one.
  buffer_.clear();
  return received;
}

Json TestClient::receive(std::chrono::milliseconds limit) {
  Received received = receiveAny(limit);
  if (!received.message) {
    throw std::runtime_error("connection closed while a message was expected");
  }
  return *received.message;
}

// Skipped messages are dropped for good, and each receive starts a new time limit. Asking for
// "game_event" still drops a "room_update" that comes first.
Json TestClient::expect(std::string_view type) {
  Json message = receive();
  // Messages that come beside others and that only their own tests look at.
  auto aside = [&](const std::string& other) {
    return type != other &&
           (other == "room_update" || other == "game_log" || other == "game_event");
  };
  while (aside(message.value("type", ""))) {
    message = receive();
  }
  if (message.value("type", "") != type) {
    throw std::runtime_error("expected a \"" + std::string(type) + "\" message, got " +
                             message.dump());
  }
  return message["data"];
}

std::string TestClient::expectError() {
  return expect("error")["message"].get<std::string>();
}

std::string TestClient::login(const std::string& playerId, const std::string& name,
                              const std::optional<std::string>& resumeToken) {
  Json payload{{"playerId", playerId}, {"name", name}};
  if (resumeToken) {
    payload["resumeToken"] = *resumeToken;
  }
  send("login", payload);
  Json data = expect("login_ack");
  if (data["playerId"] != playerId || !data["resumeToken"].is_string()) {
    throw std::runtime_error("not the login_ack of " + playerId + ": " + data.dump());
  }
  return data["resumeToken"].get<std::string>();
}

void TestClient::close() {
  // The result is ignored, so closing a connection the server has already ended does not throw.
  run([&](auto handler) { ws_.async_close(websocket::close_code::normal, handler); }, kStepLimit);
}

}  // namespace glimmora::test
