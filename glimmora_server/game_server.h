// The game server as one object: an io_context run by worker threads, the listener, and the
// rooms, players and connections they share. main() and the tests both run it this way.
#pragma once

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/log_tally.h"
#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_quota.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/server_log.h"
#include "glimmora_server/server_options.h"
#include "glimmora_server/store/game_store.h"

namespace glimmora {

class Listener;

class GameServer {
 public:
  // Raises the process's open-file limit and keeps the connection limit within it (both
  // logged), and opens the store (the data file or the PostgreSQL database); throws StoreError
  // when it cannot be reached or used.
  explicit GameServer(ServerOptions options, ServerLog::Sink logSink = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds, restores the games still being played in the data file, starts the worker threads
  // and returns the port listened on. Throws when the address cannot be bound.
  std::uint16_t start();
  // Drains: refuses new logins, rooms and joins and closes the listener; lets every room
  // finish its save in flight and save its game with the time its turn has left; then closes
  // every connection with 1012 (service restart), waits for the last room to go, and joins the
  // threads. Takes at most about 4.5 s. Must not be called from a worker thread.
  void stop();

  const ServerLimits& limits() const { return options_.limits; }
  std::size_t openConnections() const { return connections_.openCount(); }
  std::size_t roomCount() const { return rooms_.size(); }
  // Room objects still alive, in the registry or not: none once stop() has returned.
  std::size_t liveRooms() const { return rooms_.liveRooms(); }

 private:
  void restoreGames();

  ServerLog log_;
  LogTally httpLog_;
  ServerOptions options_;
  ConnectionTracker connections_;
  PlayerDirectory players_;
  RoomRegistry rooms_;
  RoomQuota roomQuota_;
  Dealer deal_;
  // Declared after what its pending handlers refer to, so it is destroyed first.
  boost::asio::io_context io_;
  // After the io_context, which its answers are posted to: stop() closes it, and should that not
  // have run, it is destroyed first.
  std::unique_ptr<GameStore> store_;
  ServerContext context_;
  std::shared_ptr<Listener> listener_;
  std::vector<std::thread> threads_;
};

}  // namespace glimmora
