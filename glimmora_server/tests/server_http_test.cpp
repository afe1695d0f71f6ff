// HTTP on the game port: the health check, 404s, limits on requests, and upgrades on any path.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "server_fixture.h"

namespace glimmora::test {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

// Sends raw bytes and reads the response; nothing when the server closes without one.
std::optional<http::response<http::string_body>> roundTrip(std::uint16_t port,
                                                           const std::string& bytes) {
  net::io_context io;
  beast::tcp_stream stream(io);
  std::optional<http::response<http::string_body>> result;
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // A response to HEAD announces a length but carries no body.
  parser.skip(bytes.rfind("HEAD ", 0) == 0);
  stream.expires_after(10s);
  auto onRead = [&](beast::error_code error, std::size_t) {
    if (!error)
      result = parser.release();
  };
  auto onWrite = [&](beast::error_code error, std::size_t) {
    if (!error)
      http::async_read(stream, buffer, parser, onRead);
  };
  stream.async_connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port),
                       [&](beast::error_code error) {
                         if (!error)
                           net::async_write(stream, net::buffer(bytes), onWrite);
                       });
  io.run();
  return result;
}

std::string request(const std::string& method, const std::string& target) {
  return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

using ServerHttpTest = ServerFixture;

TEST_F(ServerHttpTest, AnswersHealthAndNotFound) {
  struct Case {
    const char* method;
    const char* target;
    http::status status;
  };
  const Case cases[] = {
      {"GET", "/health", http::status::ok},
      {"HEAD", "/health", http::status::ok},
      {"POST", "/health", http::status::method_not_allowed},
      {"GET", "/", http::status::not_found},
      {"GET", "/health/x", http::status::not_found},
      {"GET", "/../etc/passwd", http::status::not_found},
  };
  for (const Case& c : cases) {
    auto response = roundTrip(port_, request(c.method, c.target));
    ASSERT_TRUE(response) << c.method << " " << c.target;
    EXPECT_EQ(response->result(), c.status) << c.method << " " << c.target;
  }
  auto health = roundTrip(port_, request("GET", "/health"));
  EXPECT_EQ(health->body(), "ok\n");
}

TEST_F(ServerHttpTest, ClosesOnOversizedOrMalformedRequests) {
  std::string hugeHeader =
      "GET /health HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n";
  EXPECT_FALSE(roundTrip(port_, hugeHeader));
  EXPECT_FALSE(roundTrip(port_, "NONSENSE\r\n\r\n"));
  // The server still answers afterwards.
  EXPECT_TRUE(roundTrip(port_, request("GET", "/health")));
}

TEST_F(ServerHttpTest, UpgradesToWebSocketOnAnyPath) {
  auto client = connect("/some/deep/path?x=1");
  client->login("p1");
  EXPECT_TRUE(logContains("websocket upgrade on \"/some/deep/path?x=1\""));
}

TEST_F(ServerHttpTest, ClosesAConnectionThatNeverCompletesItsRequest) {
  ServerLimits limits;
  limits.requestTimeout = 200ms;
  startServer(limits);
  EXPECT_FALSE(roundTrip(port_, "GET /health HTTP/1.1\r\nHost: x\r\n"));
  EXPECT_TRUE(eventually([&] { return server_->openConnections() == 0; }));
}

}  // namespace
}  // namespace glimmora::test
