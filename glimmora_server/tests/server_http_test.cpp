// HTTP on the game port: the health check, 404s, limits on requests, and upgrades on any path.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <functional>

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

// What came back on one connection: the responses read in order, and whether the server closed
// it within the client's limit (rather than the client giving up).
struct Exchange {
  std::vector<http::response<http::string_body>> responses;
  bool closedByServer = false;
};

// Sends the bytes and reads responses until the server closes or `limit` passes.
Exchange exchange(std::uint16_t port, const std::string& bytes, std::chrono::milliseconds limit) {
  net::io_context io;
  beast::tcp_stream stream(io);
  Exchange result;
  beast::flat_buffer buffer;
  std::optional<http::response_parser<http::string_body>> parser;
  stream.expires_after(limit);
  std::function<void()> readNext = [&] {
    parser.emplace();
    http::async_read(stream, buffer, *parser, [&](beast::error_code error, std::size_t) {
      if (!error) {
        result.responses.push_back(parser->release());
        return readNext();
      }
      result.closedByServer = error != beast::error::timeout;
    });
  };
  stream.async_connect(net::ip::tcp::endpoint(net::ip::make_address("127.0.0.1"), port),
                       [&](beast::error_code error) {
                         if (!error) {
                           net::async_write(stream, net::buffer(bytes),
                                            [&](beast::error_code, std::size_t) { readNext(); });
                         }
                       });
  io.run();
  return result;
}

std::string keepAliveHealth() {
  return "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

class ServerHttpTest : public ServerFixture {
 protected:
  // The sum of the counts "N{what}" in the log's summary lines.
  std::size_t countedInLog(const std::string& what) {
    std::lock_guard lock(logMutex_);
    std::size_t sum = 0;
    for (const std::string& line : log_) {
      for (std::size_t at = line.find(what); at != std::string::npos;
           at = line.find(what, at + 1)) {
        std::size_t start = line.find_last_not_of("0123456789", at - 1) + 1;
        sum += std::stoul(line.substr(start, at - start));
      }
    }
    return sum;
  }
};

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
  // The server closes at once, well within the client's patience (its own request timeout is
  // ten seconds).
  for (const std::string& bytes : {hugeHeader, std::string("NONSENSE\r\n\r\n")}) {
    Exchange answer = exchange(port_, bytes, 3s);
    EXPECT_TRUE(answer.responses.empty());
    EXPECT_TRUE(answer.closedByServer) << bytes.substr(0, 40);
  }
  // The server still answers afterwards.
  EXPECT_TRUE(roundTrip(port_, request("GET", "/health")));
}

// No request may carry a body, whatever its path, its length or its framing: a chunked body's
// size lines, extensions and trailers are never read into memory.
TEST_F(ServerHttpTest, RefusesRequestsWithABodyAndCloses) {
  const std::pair<std::string, http::status> cases[] = {
      {"GET /health HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello",
       http::status::payload_too_large},
      {"POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n",
       http::status::payload_too_large},
      {"POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1;ext=" +
           std::string(100'000, 'a'),
       http::status::bad_request},
      {"GET /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
       "0\r\nX-Trailer: " +
           std::string(50'000, 't') + "\r\n\r\n",
       http::status::bad_request},
  };
  for (const auto& [bytes, status] : cases) {
    Exchange answer = exchange(port_, bytes, 3s);
    ASSERT_EQ(answer.responses.size(), 1u) << bytes.substr(0, 60);
    EXPECT_EQ(answer.responses[0].result(), status) << bytes.substr(0, 60);
    EXPECT_FALSE(answer.responses[0].keep_alive());
    EXPECT_TRUE(answer.closedByServer) << bytes.substr(0, 60);
  }
}

// A connection serves a few requests, pipelined or not, within a lifetime of its own: keeping
// it busy does not keep it open.
TEST_F(ServerHttpTest, AConnectionServesAFewRequestsWithinItsLifetime) {
  ServerLimits limits;
  limits.maxHttpRequestsPerConnection = 3;
  limits.httpConnectionLifetime = 300ms;
  startServer(limits);
  std::string pipelined;
  for (int i = 0; i < 50; ++i) {
    pipelined += keepAliveHealth();
  }
  Exchange busy = exchange(port_, pipelined, 3s);
  EXPECT_EQ(busy.responses.size(), 3u);
  EXPECT_FALSE(busy.responses.back().keep_alive());
  EXPECT_TRUE(busy.closedByServer);

  // One request, then nothing: the lifetime ends the connection long before the request
  // timeout (ten seconds) would, and before the client gives up.
  Exchange idle = exchange(port_, keepAliveHealth(), 3s);
  EXPECT_EQ(idle.responses.size(), 1u);
  EXPECT_TRUE(idle.closedByServer);
}

// Health checks are counted, not logged one by one, and errors come in bursts: no rate of
// requests writes more than a few lines a second.
TEST_F(ServerHttpTest, HealthChecksAndBadRequestsDoNotFloodTheLog) {
  std::size_t before = logCount("");
  std::string eight;
  for (int i = 0; i < 8; ++i) {
    eight += keepAliveHealth();
  }
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(exchange(port_, eight, 3s).responses.size(), 8u);
    exchange(port_, "NONSENSE\r\n\r\n", 3s);
  }
  EXPECT_EQ(logCount("/health"), 0u);
  EXPECT_LE(logCount("") - before, 5u);
  server_->stop();
  // Every request is counted in some line, the last one written at shutdown.
  EXPECT_EQ(countedInLog(" health checks answered"), 200u);
  EXPECT_EQ(countedInLog(" bad requests") + logCount("closed: bad request"), 25u);
}

// A web page in a local browser could otherwise drive a server on loopback.
TEST_F(ServerHttpTest, UpgradesNamingAnOriginNotListedAreRefused) {
  ServerLimits limits;
  limits.allowedOrigins = {"https://play.example"};
  startServer(limits);
  auto upgrade = [&](const std::string& originLine) {
    Exchange answer = exchange(port_,
                               "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                               "Connection: Upgrade\r\nSec-WebSocket-Key: "
                               "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
                                   originLine + "\r\n",
                               500ms);
    return answer.responses.empty() ? 0 : answer.responses[0].result_int();
  };
  EXPECT_EQ(upgrade("Origin: http://evil.example\r\n"), 403);
  EXPECT_EQ(upgrade("Origin: null\r\n"), 403);
  EXPECT_EQ(upgrade("Origin: https://play.example\r\n"), 101);
  EXPECT_EQ(upgrade(""), 101);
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
  // The client waits far longer than the server should: only the server's timeout can end it.
  Exchange answer = exchange(port_, "GET /health HTTP/1.1\r\nHost: x\r\n", 3s);
  EXPECT_TRUE(answer.responses.empty());
  EXPECT_TRUE(answer.closedByServer);
  EXPECT_TRUE(eventually([&] { return server_->openConnections() == 0; }));
}

}  // namespace
}  // namespace glimmora::test
