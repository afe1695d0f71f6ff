// Start-up and orderly shutdown of the server.
#include "glimmora_server/game_server.h"

#include <boost/asio/ip/address.hpp>

#include "glimmora_server/listener.h"
#include "glimmora_server/room.h"

namespace glimmora {

namespace net = boost::asio;

namespace {

// After the grace period, connections still open are cut; this is how long that may take.
constexpr std::chrono::seconds kAbortLimit{2};

}  // namespace

GameServer::GameServer(ServerOptions options, ServerLog::Sink logSink)
    : options_(std::move(options)),
      log_(std::move(logSink)),
      connections_(options_.limits.maxConnections),
      rooms_(options_.limits.maxRooms),
      io_(options_.threads),
      context_{io_, options_.limits, log_, connections_, players_, rooms_} {}

GameServer::~GameServer() {
  stop();
}

std::uint16_t GameServer::start() {
  net::ip::tcp::endpoint endpoint(net::ip::make_address(options_.host), options_.port);
  listener_ = std::make_shared<Listener>(context_, endpoint);
  std::uint16_t port = listener_->localEndpoint().port();
  listener_->run();
  for (int i = 0; i < options_.threads; ++i) {
    threads_.emplace_back([this] { io_.run(); });
  }
  log_.write("listening on " + options_.host + ":" + std::to_string(port));
  return port;
}

void GameServer::stop() {
  if (threads_.empty()) {
    return;
  }
  log_.write("shutting down");
  listener_->stop();
  connections_.closeAll(false);
  for (const std::shared_ptr<Room>& room : rooms_.takeAll()) {
    room->shutdown();
  }
  if (!connections_.waitUntilAllClosed(options_.limits.shutdownGrace)) {
    connections_.closeAll(true);
    connections_.waitUntilAllClosed(kAbortLimit);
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
