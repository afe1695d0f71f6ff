// The server's sessions and rooms without sockets or threads: each client is a ScriptedSession
// whose messages are handed in directly, and the work they start runs on the caller's thread
// when settle() is called. The server's tests and fuzz targets drive it this way.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_server/client_session.h"
#include "glimmora_server/connection_tracker.h"
#include "glimmora_server/log_tally.h"
#include "glimmora_server/player_directory.h"
#include "glimmora_server/room_quota.h"
#include "glimmora_server/room_registry.h"
#include "glimmora_server/server_context.h"
#include "glimmora_server/server_log.h"

namespace glimmora::testing {

// A client connection whose transport is a list: what the server delivers is kept in order.
class ScriptedSession final : public ClientSession {
 public:
  ScriptedSession(ServerContext& context, std::uint64_t id, std::string host);

  // Hands over one text message, as the WebSocket transport does once it has read one. False
  // (and nothing happens) while the previous message is still being handled, or once closed.
  bool type(std::string_view text);
  // The client goes away.
  void drop();

  bool open() const { return open_; }
  // Ready for the next message: the previous one has been handled.
  bool ready() const { return ready_; }
  std::optional<boost::beast::websocket::close_code> closeCode() const { return closeCode_; }
  // The messages delivered so far, taken out.
  std::vector<std::string> takeReceived();

 protected:
  void deliver(OutgoingMessage message) override;
  void readNext() override;
  void closeWith(boost::beast::websocket::close_code code, const std::string& why) override;

 private:
  ScriptedSession(ServerContext& context, std::uint64_t id, std::string host, Strand strand);

  Strand strand_;
  std::vector<std::string> received_;
  bool ready_ = true;
  bool open_ = true;
  std::optional<boost::beast::websocket::close_code> closeCode_;
};

class InProcessServer {
 public:
  // `store`, when given, keeps the started games (and must outlive the server).
  explicit InProcessServer(ServerLimits limits = {}, ServerLog::Sink sink = {},
                           RoomStore* store = nullptr);
  // Closes every room and runs what that leaves, so that no timer outlives the io_context.
  ~InProcessServer();
  InProcessServer(const InProcessServer&) = delete;
  InProcessServer& operator=(const InProcessServer&) = delete;

  // A new client, counted under `host`.
  std::shared_ptr<ScriptedSession> connect(const std::string& host = "192.0.2.1");
  // Runs every handler that is ready, until none is (timers that have not expired wait).
  void settle();

  ServerContext& context() { return context_; }
  RoomRegistry& rooms() { return rooms_; }

 private:
  ServerLimits limits_;
  ServerLog log_;
  LogTally httpLog_{log_, "http"};
  ConnectionTracker connections_;
  PlayerDirectory players_;
  RoomRegistry rooms_;
  RoomQuota roomQuota_;
  // Seeded the same for every server, so a script of moves replays the game it was made from.
  std::mt19937_64 random_{1};
  Dealer deal_;
  boost::asio::io_context io_;
  ServerContext context_;
  std::uint64_t nextId_ = 1;
  std::vector<std::weak_ptr<ScriptedSession>> sessions_;
};

}  // namespace glimmora::testing
