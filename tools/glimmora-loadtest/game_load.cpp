// The room slots of a game load run.
#include "game_load.h"

#include <boost/asio/post.hpp>

#include "client_loop.h"

namespace glimmora::loadtest {

namespace net = boost::asio;

GameRooms::GameRooms(net::io_context& io, const GameLoadOptions& options, GameLoadStats& stats,
                     std::function<void()> allDone)
    : io_(io), options_(options), stats_(stats), allDone_(std::move(allDone)) {}

void GameRooms::start() {
  // The division rounds down: 10 connections with 4 players per room make 2 rooms and 8
  // connections. Fewer connections than one room needs still give one full room.
  std::size_t rooms = std::max<std::size_t>(1, options_.connections / options_.playersPerRoom);
  running_ = rooms;
  for (std::size_t slot = 0; slot < rooms; ++slot) {
    startGame(slot, 0);
  }
}

void GameRooms::startGame(std::size_t slot, std::size_t game) {
  ++gamesStarted_;
  // A list never moves its elements, so the reference each client keeps to its plan stays valid as
  // later games are added.
  RoomPlan& plan = plans_.emplace_back();
  for (std::size_t seat = 0; seat < options_.playersPerRoom; ++seat) {
    std::string id = options_.idPrefix + "_" + std::to_string(slot) + "_" + std::to_string(game) +
                     "_" + std::to_string(seat);
    plan.seats.push_back(std::make_shared<BotClient>(
        io_, options_.server, id, seat, plan, stats_, options_.difficulty,
        options_.seed * 1000003 + slot * 101 + game * 7 + seat, options_.thinkTime));
  }
  plan.onFinished = [this, slot, game] {
    if (game + 1 < options_.gamesPerRoom) {
      // Posted, because this runs inside the old host's onClosed; the new room starts from the
      // loop afterwards.
      net::post(io_, [this, slot, game] { startGame(slot, game + 1); });
    } else if (--running_ == 0 && allDone_) {
      allDone_();
    }
  };
  for (auto& client : plan.seats) {
    client->start();
  }
}

GameLoadStats runGameLoad(const GameLoadOptions& options) {
  net::io_context io(1);
  net::steady_timer deadline(io);
  GameLoadStats stats;
  GameRooms rooms(io, options, stats, [&deadline] { deadline.cancel(); });
  rooms.start();
  runWithin(io, deadline, options.timeLimit);
  return stats;
}

}  // namespace glimmora::loadtest
