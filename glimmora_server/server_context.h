// The services every connection and room of one server shares.
#pragma once

#include <boost/asio/io_context.hpp>

#include "glimmora_server/server_options.h"

namespace glimmora {

class ConnectionTracker;
class PlayerDirectory;
class RoomRegistry;
class ServerLog;

struct ServerContext {
  boost::asio::io_context& io;
  const ServerLimits& limits;
  ServerLog& log;
  ConnectionTracker& connections;
  PlayerDirectory& players;
  RoomRegistry& rooms;
};

}  // namespace glimmora
