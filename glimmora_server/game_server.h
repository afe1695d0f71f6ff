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
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/server_options.h"

namespace glimmora {

class Listener;

class GameServer {
 public:
  explicit GameServer(ServerOptions options, ServerLog::Sink logSink = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds, starts the worker threads and returns the port listened on. Throws when the address
  // cannot be bound.
  std::uint16_t start();
  // Closes the listener and every connection, stops the rooms and joins the threads. Must not
  // be called from a worker thread.
  void stop();

  std::size_t openConnections() const { return connections_.openCount(); }
  std::size_t roomCount() const { return rooms_.size(); }

 private:
  ServerOptions options_;
  ServerLog log_;
  ConnectionTracker connections_;
  PlayerDirectory players_;
  RoomRegistry rooms_;
  // Declared after what its pending handlers refer to, so it is destroyed first.
  boost::asio::io_context io_;
  ServerContext context_;
  std::shared_ptr<Listener> listener_;
  std::vector<std::thread> threads_;
};

}  // namespace glimmora
