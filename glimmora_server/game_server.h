// The game server as one object: an io_context run by worker threads, the listener, and the
// rooms, players and connections they share. main() and the tests both run it this way.
#pragma once

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_quota.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/server_options.h"

namespace glimmora {

class Listener;

class GameServer {
 public:
  // Raises the process's open-file limit and keeps the connection limit within it (both
  // logged).
  explicit GameServer(ServerOptions options, ServerLog::Sink logSink = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds, starts the worker threads and returns the port listened on. Throws when the address
  // cannot be bound.
  std::uint16_t start();
  // Refuses new rooms and joins, closes the listener and every connection, stops the rooms,
  // waits for the last room to go, and joins the threads. Must not be called from a worker
  // thread.
  void stop();

  const ServerLimits& limits() const { return options_.limits; }
  std::size_t openConnections() const { return connections_.openCount(); }
  std::size_t roomCount() const { return rooms_.size(); }
  // Room objects still alive, in the registry or not: none once stop() has returned.
  std::size_t liveRooms() const { return rooms_.liveRooms(); }

 private:
  ServerLog log_;
  ServerOptions options_;
  ConnectionTracker connections_;
  PlayerDirectory players_;
  RoomRegistry rooms_;
  RoomQuota roomQuota_;
  Dealer deal_;
  // Declared after what its pending handlers refer to, so it is destroyed first.
  boost::asio::io_context io_;
  ServerContext context_;
  std::shared_ptr<Listener> listener_;
  std::vector<std::thread> threads_;
};

}  // namespace glimmora
