// The load client's other half: the same connections and round trips against the echo server.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <optional>

#include "latency_stats.h"

namespace glimmora::loadtest {

struct EchoLoadOptions {
  boost::asio::ip::tcp::endpoint server;
  std::size_t connections = 10;
  std::size_t messagesPerConnection = 100;
  std::size_t messageBytes = 100;
  // How many echoes of each message the server sends back.
  std::size_t copies = 1;
  std::chrono::seconds timeLimit{600};
};

struct EchoLoadStats {
  LatencyStats roundTrips;
  std::size_t messages = 0;
  std::size_t connectionsLost = 0;
  // From the first message sent to the last echo, as the game run counts its actions.
  std::optional<std::chrono::steady_clock::time_point> firstSent;
  std::chrono::steady_clock::time_point lastEcho;
};

// Each connection sends a message, waits for its echoes, and sends the next; the round trip
// ends at the first echo.
EchoLoadStats runEchoLoad(const EchoLoadOptions& options);

}  // namespace glimmora::loadtest
