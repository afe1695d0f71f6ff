// What a server run is configured with: where it listens, how many threads serve it, and every
// limit and timeout it enforces on its clients.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_server/store/postgres_address.h"

namespace glimmora {

// Every bound the server puts on what a client can make it do. The defaults suit a public host;
// tests shorten the timeouts.
struct ServerLimits {
  // Open TCP connections (HTTP and WebSocket); further ones are refused on accept. At start the
  // server lowers this to what its open-file limit allows.
  std::size_t maxConnections = 10000;
  // Open connections from one host (an IPv4 address or an IPv6 /64), loopback included.
  std::size_t maxConnectionsPerHost = 64;
  std::size_t maxRooms = 5000;
  // Rooms one host may create in a minute.
  std::size_t roomsPerHostPerMinute = 30;
  // Rooms created from one host that are open at once (restored games count for nobody).
  std::size_t maxOpenRoomsPerHost = 8;
  // Largest WebSocket message accepted; a longer one closes the connection (close code 1009).
  std::size_t maxMessageBytes = 16 * 1024;
  // Deepest JSON nesting accepted in a message.
  int maxJsonDepth = 32;
  std::size_t maxHttpHeaderBytes = 8 * 1024;
  // What a plain HTTP connection may have read and not yet handled: a request's header and any
  // pipelined bytes after it. A request with a body is refused whatever its size.
  std::size_t maxHttpBufferBytes = 16 * 1024;
  // Requests one plain HTTP connection may make, and how long it may stay open in all.
  std::size_t maxHttpRequestsPerConnection = 8;
  std::chrono::milliseconds httpConnectionLifetime{30'000};
  // Origins a WebSocket upgrade may name: a browser's page elsewhere is refused unless listed.
  // An upgrade without an Origin header (the desktop client's) is always accepted.
  std::vector<std::string> allowedOrigins;
  // Messages a connection may send: a burst, then a steady rate; more closes it (code 1008).
  double messageBurst = 40;
  double messagesPerSecond = 20;
  // Bytes waiting to be written to one connection, and the time one write may take; a client
  // over either (it stopped reading) is dropped.
  std::size_t maxQueuedBytes = 4 * 1024 * 1024;
  std::chrono::milliseconds writeTimeout{15'000};
  // Time to send a complete HTTP request, and to finish the WebSocket handshake or close.
  std::chrono::milliseconds requestTimeout{10'000};
  // A WebSocket connection that has not logged in by then is closed.
  std::chrono::milliseconds loginTimeout{30'000};
  // Nothing received for half of this: a ping is sent; for all of it: the connection is closed.
  // This is what finds half-open connections.
  std::chrono::milliseconds idleTimeout{30'000};
  // At shutdown, connections get this long to finish their close handshakes.
  std::chrono::milliseconds shutdownGrace{2'000};
  // A started game with no connected player is closed and kept as abandoned after this.
  std::chrono::milliseconds abandonedRoomTimeout{10 * 60'000};
  // A room whose game has not started by then is closed, and its members told.
  std::chrono::milliseconds lobbyTimeout{30 * 60'000};
  // A player who drops from a room before its start keeps the seat this long; meanwhile their
  // id needs its resume token, as a seat in a started game does.
  std::chrono::milliseconds lobbySeatGrace{60'000};
  // Finished and abandoned games are deleted from the data file after this.
  std::chrono::hours keepFinishedGames{30 * 24};
  std::size_t maxPlayerIdBytes = 64;
  std::size_t maxNameBytes = 64;
  int minTurnSeconds = 1;
  int maxTurnSeconds = 3600;
  // How long a seat's player must have been away before the others may claim the seat, as a
  // room starts with it and the bounds of what its host may set.
  int defaultAwaySeconds = 120;
  int minAwaySeconds = 30;
  int maxAwaySeconds = 1800;
  // A claim the players still there have not decided by then lapses.
  std::chrono::milliseconds claimVoteTimeout{60'000};
};

struct ServerOptions {
  std::string host = "127.0.0.1";
  // 0 picks a free port (tests, tools); the bound port is logged and returned by start().
  std::uint16_t port = 8080;
  int threads = 2;
  ServerLimits limits;
  // The data file where started games are kept; empty keeps nothing. The command line's
  // default is defaultDataPath().
  std::string dataPath;
  // When set, games are kept in this PostgreSQL database instead of a data file.
  std::optional<PostgresAddress> postgres;
};

// $XDG_DATA_HOME/glimmora/server.db, or ~/.local/share/glimmora/server.db; empty when neither
// variable names an absolute folder.
std::string defaultDataPath();

// The outcome of reading the command line: options to run with, or text to print and an exit
// code (help, or a usage error).
struct CommandLine {
  std::optional<ServerOptions> options;
  std::string message;
  int exitCode = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace glimmora
