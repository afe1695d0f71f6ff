// Many rooms of bot clients playing whole games against one server at once.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "bot_client.h"

namespace glimmora::loadtest {

struct GameLoadOptions {
  boost::asio::ip::tcp::endpoint server;
  // Open connections during the run: rooms of playersPerRoom, each replaced by a fresh room of
  // fresh connections when its game ends, until every room has played gamesPerRoom games.
  std::size_t connections = 10;
  std::size_t playersPerRoom = 2;
  std::size_t gamesPerRoom = 1;
  // Without one, the clients play quick moves instead of a bot's.
  std::optional<BotDifficulty> difficulty;
  // A pause before each action, to stay under the server's message rate when it is not raised.
  std::chrono::milliseconds thinkTime{0};
  std::uint64_t seed = 1;
  // Player ids start with this, so that runs against one server never collide.
  std::string idPrefix = "lt";
  std::chrono::seconds timeLimit{600};
};

// The room slots of a run, on an io_context the caller runs (one thread).
class GameRooms {
 public:
  GameRooms(boost::asio::io_context& io, const GameLoadOptions& options, GameLoadStats& stats,
            std::function<void()> allDone);
  void start();
  std::size_t gamesStarted() const { return gamesStarted_; }

 private:
  void startGame(std::size_t slot, std::size_t game);

  boost::asio::io_context& io_;
  const GameLoadOptions& options_;
  GameLoadStats& stats_;
  std::function<void()> allDone_;
  // Kept to the end of the run: the clients refer to their room's plan.
  std::list<RoomPlan> plans_;
  std::size_t running_ = 0;
  std::size_t gamesStarted_ = 0;
};

// Runs the rooms on a client thread of its own until every game is over or the time is up.
GameLoadStats runGameLoad(const GameLoadOptions& options);

}  // namespace glimmora::loadtest
