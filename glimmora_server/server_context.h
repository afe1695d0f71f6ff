// The services every connection and room of one server shares.
#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>
#include <vector>

#include "glimmora_server/server_options.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {

class ConnectionTracker;
class LogTally;
class PlayerDirectory;
class RoomQuota;
class RoomRegistry;
class RoomStore;
class ServerLog;

// Deals a new game for the seats, in turn order: at random on a real server, reproducibly where
// a test or fuzz target drives the server.
using Dealer = std::function<GameSetupResult(const std::vector<PlayerIdentity>& seats)>;

struct ServerContext {
  boost::asio::io_context& io;
  // How many threads run `io`; with one, connections and rooms need no strands (see strand.h).
  int threads;
  const ServerLimits& limits;
  ServerLog& log;
  // Plain HTTP's events, which any stranger can make as often as they like.
  LogTally& httpLog;
  ConnectionTracker& connections;
  PlayerDirectory& players;
  RoomRegistry& rooms;
  RoomQuota& roomQuota;
  const Dealer& deal;
  // Where started games are kept; nullptr keeps nothing.
  RoomStore* store;
};

}  // namespace glimmora
