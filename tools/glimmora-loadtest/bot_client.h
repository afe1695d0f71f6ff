// A player over the wire: logs in, creates or joins its room, and plays its seat until the game
// is finished, timing each of its actions' round trips. It reads each state with a scan that
// stops once it knows the seat is not on turn, and plays the quick move, or asks a core-library
// bot when it has one (which costs a full parse and the bot's thinking).
#pragma once

#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/ai/bots/bot_base.h"
#include "latency_stats.h"
#include "state_scan.h"
#include "ws_peer.h"

namespace glimmora::loadtest {

// What all the bot clients of a run add to.
struct GameLoadStats {
  LatencyStats roundTrips;
  std::size_t actions = 0;
  std::size_t stateMessages = 0;
  std::size_t stateBytes = 0;
  std::size_t refusals = 0;
  // Server messages the client could not read.
  std::size_t unreadable = 0;
  std::size_t gamesFinished = 0;
  // Games the bots could not end within the turn cap (random play can go round in circles).
  std::size_t gamesCut = 0;
  std::size_t connectionsLost = 0;
  std::optional<std::chrono::steady_clock::time_point> firstAction;
  std::chrono::steady_clock::time_point lastState;
};

class BotClient;

// The clients of one room: the host (seat 0) creates it, the guests join once it exists, and the
// host starts when every guest is in.
struct RoomPlan {
  std::vector<std::shared_ptr<BotClient>> seats;
  std::string roomId;
  std::size_t loggedIn = 0;
  std::size_t joined = 0;
  std::size_t actions = 0;
  std::function<void()> onFinished;
};

class BotClient final : public WsPeer {
 public:
  // Without a difficulty, the client plays the quick move.
  BotClient(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server,
            std::string playerId, std::size_t seat, RoomPlan& plan, GameLoadStats& stats,
            std::optional<BotDifficulty> difficulty, std::uint64_t seed,
            std::chrono::milliseconds thinkTime);

  const std::string& playerId() const { return playerId_; }
  void joinRoom();
  // Leaves the game for good, counted as done rather than lost.
  void leave();

 protected:
  void onOpen() override;
  void onMessage(std::string_view text) override;
  void onClosed(std::optional<int> closeCode) override;

 private:
  void sendMessage(const char* type, const Json& payload);
  void handle(const Json& message);
  void onState(const ScannedState& state, std::string_view frame);
  // The bot's move, read from the whole state.
  std::string botMove(std::string_view frame);
  void sendAction(std::string message);

  std::string playerId_;
  std::size_t seat_;
  RoomPlan& plan_;
  GameLoadStats& stats_;
  std::unique_ptr<BotBase> bot_;
  std::chrono::milliseconds thinkTime_;
  boost::asio::steady_timer thinkTimer_;
  std::optional<std::chrono::steady_clock::time_point> sentAt_;
  bool loggedIn_ = false;
  bool done_ = false;
};

}  // namespace glimmora::loadtest
