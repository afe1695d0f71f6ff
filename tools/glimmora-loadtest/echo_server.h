// The reference: a bare Boost.Beast WebSocket echo server with the game server's habits (a strand
// per connection, Nagle off, the same worker threads), and nothing else.
#pragma once

#include <cstdint>
#include <string>

namespace glimmora::loadtest {

// Logs "listening on {host}:{port}" to stderr and echoes every message `copies` times, one
// write after another, until SIGINT/SIGTERM. Two copies move the bytes of a game action: one
// message in and a state to each of two players out.
int runEchoServer(const std::string& host, std::uint16_t port, int threads, int copies);

}  // namespace glimmora::loadtest
