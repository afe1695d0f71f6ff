// Start-up and orderly shutdown of the server.
#include "glimmora_server/game_server.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "glimmora_server/guarded_run.h"
#include "glimmora_server/listener.h"
#include "glimmora_server/open_file_limit.h"
#include "glimmora_server/resume_token.h"
#include "glimmora_server/room.h"
#include "glimmora_server/store/postgres_room_store.h"
#include "glimmora_server/store/sqlite_room_store.h"

namespace glimmora {

namespace net = boost::asio;

namespace {

using std::chrono::milliseconds;

// A drain stays within 5 s: saving the games and the connections' close handshakes share the
// first part; connections still open then are cut, which may take the second, and the rooms'
// last handlers the third.
constexpr milliseconds kDrainLimit{3'000};
constexpr milliseconds kAbortLimit{1'000};
constexpr milliseconds kRoomsLimit{500};

// The rooms' answers at shutdown: whether each game is in the store.
class ShutdownSaves {
 public:
  explicit ShutdownSaves(std::size_t rooms) : waiting_(rooms) {}
  void told(bool saved) {
    std::lock_guard lock(mutex_);
    --waiting_;
    if (!saved) {
      ++unsaved_;
    }
    if (waiting_ == 0) {
      done_.notify_all();
    }
  }
  bool waitFor(milliseconds limit) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, limit, [this] { return waiting_ == 0; });
  }
  // The games not known to be in the store: their save failed or was dropped, or the room never
  // got to hand it over.
  std::size_t unsaved() {
    std::lock_guard lock(mutex_);
    return unsaved_ + waiting_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  std::size_t waiting_;
  std::size_t unsaved_ = 0;
};

std::unique_ptr<GameStore> openStore(const ServerOptions& options, ServerLog& log) {
  if (options.postgres) {
    std::string address = options.postgres->text();
    try {
      auto store = std::make_unique<GameStore>(std::make_unique<PostgresRoomStore>(
          *options.postgres, options.limits, [&log](const std::string& line) { log.write(line); }));
      log.write("keeping games in PostgreSQL at " + address);
      return store;
    } catch (const std::exception& error) {
      throw StoreError("cannot use the PostgreSQL database " + address + ": " + error.what());
    }
  }
  if (options.dataPath.empty()) {
    log.write("keeping no games (no data file)");
    return nullptr;
  }
  try {
    auto store = std::make_unique<GameStore>(
        std::make_unique<SqliteRoomStore>(options.dataPath, options.limits));
    log.write("keeping games in " + options.dataPath);
    return store;
  } catch (const std::exception& error) {
    throw StoreError("cannot use the data file " + options.dataPath + ": " + error.what() +
                     "; nothing was written to it");
  }
}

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
      httpLog_(log_, "http"),
      options_(withinOpenFiles(std::move(options), log_)),
      connections_(options_.limits.maxConnections, options_.limits.maxConnectionsPerHost),
      rooms_(options_.limits.maxRooms, options_.limits.maxOpenRoomsPerHost),
      roomQuota_(options_.limits.roomsPerHostPerMinute),
      deal_([](const std::vector<PlayerIdentity>& seats) {
        return GameSetupHelper::setupGame(seats);
      }),
      io_(options_.threads),
      store_(openStore(options_, log_)),
      context_{io_,      options_.threads, options_.limits, log_,  httpLog_,    connections_,
               players_, rooms_,           roomQuota_,      deal_, store_.get()} {}

GameServer::~GameServer() {
  stop();
}

std::uint16_t GameServer::start() {
  prepareResumeTokens();
  net::ip::tcp::endpoint endpoint(net::ip::make_address(options_.host), options_.port);
  listener_ = std::make_shared<Listener>(context_, endpoint);
  std::uint16_t port = listener_->localEndpoint().port();
  restoreGames();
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
  auto deadline = std::chrono::steady_clock::now() + kDrainLimit;
  auto within = [&](milliseconds most) {
    return std::clamp(
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()),
        milliseconds(0), most);
  };
  log_.write("shutting down");
  // First, so that a request handled from here on cannot make a room nobody would stop; from
  // here on logins are refused too.
  std::vector<std::shared_ptr<Room>> rooms = rooms_.stopAndTakeAll();
  listener_->stop();
  // The connections stay open meanwhile, so that the answers to the saves in flight reach them.
  const std::size_t roomCount = rooms.size();
  auto saves = std::make_shared<ShutdownSaves>(roomCount);
  for (const std::shared_ptr<Room>& room : rooms) {
    room->shutdown([saves](bool saved) { saves->told(saved); });
  }
  std::vector<std::weak_ptr<Room>> stopping(rooms.begin(), rooms.end());
  rooms.clear();
  // The store answers on its own thread, so a busy event loop does not hide a written game.
  saves->waitFor(within(kDrainLimit));
  connections_.closeAll(false);
  if (!connections_.waitUntilAllClosed(within(options_.limits.shutdownGrace))) {
    connections_.closeAll(true);
    connections_.waitUntilAllClosed(kAbortLimit);
  }
  // A save still being written (a file locked by another process waits for it) is finished but
  // answers nobody, and those still waiting are dropped: the rooms they hold go now, while the
  // io_context they post to is still there.
  if (store_) {
    store_->close();
    // Every save handed over is written, failed or dropped by now.
    std::size_t unsaved = saves->unsaved();
    if (unsaved > 0) {
      log_.write(std::to_string(unsaved) + " of " + std::to_string(roomCount) +
                 " games not saved at shutdown (a save failed, or was still waiting when the "
                 "store closed); the store holds each as of its last move written");
    } else if (roomCount > 0) {
      log_.write(std::to_string(roomCount) + " games saved at shutdown");
    }
  }
  for (const std::weak_ptr<Room>& weak : stopping) {
    if (std::shared_ptr<Room> room = weak.lock()) {
      room->release();
    }
  }
  // Each room goes once its connections have let go of it and its cancelled timers have run:
  // then no timer of it can outlive the io_context.
  if (!rooms_.waitUntilNoRooms(kRoomsLimit)) {
    log_.write(std::to_string(rooms_.liveRooms()) + " rooms still held at shutdown");
  }
  io_.stop();
  for (std::thread& thread : threads_) {
    thread.join();
  }
  threads_.clear();
  // What the workers did not get to on a busy machine (a room's release, the answer to its last
  // save) runs here, now that no other thread runs the io_context: a room whose release never
  // ran would keep its connections' sessions, and they the room, for ever.
  io_.restart();
  io_.poll();
  listener_.reset();
  httpLog_.flush();
  log_.write("stopped");
}

void GameServer::restoreGames() {
  if (!store_) {
    return;
  }
  GameStore::Playing playing = store_->takePlaying();
  for (const std::string& skipped : playing.skipped) {
    log_.write("skipped a kept game that does not read back (left in the store): " + skipped);
  }
  std::size_t restored = 0;
  for (const RoomRecord& record : playing.rooms) {
    if (std::shared_ptr<Room> room = rooms_.restore(context_, record)) {
      room->resume(milliseconds(record.turnMillisLeft));
      ++restored;
    } else {
      log_.write("room " + record.roomId + " not restored: the server holds its most rooms");
    }
  }
  log_.write(std::to_string(restored) + " unfinished games restored");
}

}  // namespace glimmora
