// Start-up and orderly shutdown of the server.
#include "glimmora_server/game_server.h"

#include <boost/asio/ip/address.hpp>

#include "glimmora_server/guarded_run.h"
#include "glimmora_server/listener.h"
#include "glimmora_server/open_file_limit.h"
#include "glimmora_server/room.h"

namespace glimmora {

namespace net = boost::asio;

namespace {

// After the grace period, connections still open are cut; this is how long that may take, and
// how long the rooms' last handlers may take after it.
constexpr std::chrono::seconds kAbortLimit{2};

ServerOptions withinOpenFiles(ServerOptions options, ServerLog& log) {
  std::size_t openFiles = raiseOpenFileLimit();
  std::size_t most = connectionsWithin(openFiles);
  if (options.limits.maxConnections > most) {
    log.write("open-file limit " + std::to_string(openFiles) + ": at most " + std::to_string(most) +
              " connections instead of " + std::to_string(options.limits.maxConnections));
    options.limits.maxConnections = most;
  } else {
    log.write("open-file limit " + std::to_string(openFiles) + ", up to " +
              std::to_string(options.limits.maxConnections) + " connections");
  }
  return options;
}

}  // namespace

GameServer::GameServer(ServerOptions options, ServerLog::Sink logSink)
    : log_(std::move(logSink)),
      options_(withinOpenFiles(std::move(options), log_)),
      connections_(options_.limits.maxConnections, options_.limits.maxConnectionsPerHost),
      rooms_(options_.limits.maxRooms),
      roomQuota_(options_.limits.roomsPerHostPerMinute),
      deal_([](const std::vector<PlayerIdentity>& seats) {
        return GameSetupHelper::setupGame(seats);
      }),
      io_(options_.threads),
      context_{io_, options_.limits, log_, connections_, players_, rooms_, roomQuota_, deal_} {}

GameServer::~GameServer() {
  stop();
}

std::uint16_t GameServer::start() {
  net::ip::tcp::endpoint endpoint(net::ip::make_address(options_.host), options_.port);
  listener_ = std::make_shared<Listener>(context_, endpoint);
  std::uint16_t port = listener_->localEndpoint().port();
  listener_->run();
  for (int i = 0; i < options_.threads; ++i) {
    threads_.emplace_back([this] { runGuarded(io_, log_); });
  }
  log_.write("listening on " + options_.host + ":" + std::to_string(port));
  return port;
}

void GameServer::stop() {
  if (threads_.empty()) {
    return;
  }
  log_.write("shutting down");
  // First, so that a request handled from here on cannot make a room nobody would stop.
  std::vector<std::shared_ptr<Room>> rooms = rooms_.stopAndTakeAll();
  listener_->stop();
  connections_.closeAll(false);
  for (const std::shared_ptr<Room>& room : rooms) {
    room->shutdown();
  }
  rooms.clear();
  if (!connections_.waitUntilAllClosed(options_.limits.shutdownGrace)) {
    connections_.closeAll(true);
    connections_.waitUntilAllClosed(kAbortLimit);
  }
  // Each room goes once its connections have let go of it and its cancelled timers have run:
  // then no timer of it can outlive the io_context.
  if (!rooms_.waitUntilNoRooms(kAbortLimit)) {
    log_.write(std::to_string(rooms_.liveRooms()) + " rooms still held at shutdown");
  }
  io_.stop();
  for (std::thread& thread : threads_) {
    thread.join();
  }
  threads_.clear();
  listener_.reset();
  log_.write("stopped");
}

}  // namespace glimmora
