// The attack and the games share one client thread; the verdict comes from the games, a health
// check after the attack, and how the server takes SIGTERM.
#include "robustness_run.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "attackers.h"
#include "client_loop.h"
#include "game_load.h"
#include "glimmora_server/testing/child_server.h"

namespace glimmora::loadtest {

namespace net = boost::asio;
using testing::ChildServer;
using tcp = net::ip::tcp;

namespace {

// The game's players act at a human-like pace, far under the server's message rate, so that
// nothing but the attack could disturb them.
constexpr std::chrono::milliseconds kThinkTime{40};

// However the run goes, it ends this long after the attack.
constexpr std::chrono::seconds kGrace{120};

int healthStatus(std::uint16_t port) {
  namespace http = boost::beast::http;
  try {
    net::io_context io;
    boost::beast::tcp_stream stream(io);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(loopback(port));
    http::request<http::empty_body> request{http::verb::get, "/health", 11};
    request.set(http::field::host, "127.0.0.1");
    http::write(stream, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return response.result_int();
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

int runRobustness(const RunOptions& options) {
  std::string server = options.text("server", "");
  if (server.empty()) {
    throw std::invalid_argument("robustness needs --server PATH");
  }
  std::size_t attackers = options.number("attackers", 200);
  std::chrono::seconds duration(options.number("seconds", 20));
  allowOpenFiles(attackers + 100);
  // Attackers and players all come from loopback, which the server counts as one host: its
  // per-host limits are raised to let them all in, and every other limit keeps its default.
  ChildServer child(
      server,
      {"--port", "0", "--max-connections-per-ip", std::to_string(attackers + 100),
       "--rooms-per-ip-per-minute", "1000000", "--data", options.text("data", ":memory:")},
      options.text("server-log", ""));

  net::io_context io(1);
  GameLoadOptions game;
  game.server = loopback(child.port());
  game.connections = 2;
  game.gamesPerRoom = options.number("games", 3);
  game.difficulty = BotDifficulty::standard;
  game.thinkTime = kThinkTime;
  game.idPrefix = "player";
  GameLoadStats gameStats;
  bool gamesDone = false;
  GameRooms rooms(io, game, gameStats, [&gamesDone] { gamesDone = true; });
  Attackers attack(io, loopback(child.port()), attackers, duration, options.number("seed", 1));
  auto started = std::chrono::steady_clock::now();
  rooms.start();
  attack.start();

  // Ends once the games are over and the attack has stopped; at once when a player's connection
  // is lost, since that game can then only wait for its turn timer.
  net::steady_timer check(io);
  auto hardLimit = started + duration + kGrace;
  std::function<void()> poll = [&] {
    check.expires_after(std::chrono::milliseconds(100));
    check.async_wait([&](boost::system::error_code) {
      if ((gamesDone && attack.finished()) || gameStats.connectionsLost > 0 ||
          std::chrono::steady_clock::now() > hardLimit) {
        io.stop();
      } else {
        poll();
      }
    });
  };
  poll();
  io.run();
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  int health = healthStatus(child.port());
  long peakKb = child.peakResidentKb();
  int exitCode = child.stop();

  const AttackStats& stats = attack.stats();
  std::printf("robustness: %zu attacker connections at a time for %lld s; %.1f s in all\n",
              attackers, static_cast<long long>(duration.count()), seconds);
  std::printf(
      "  attack: %zu connections, %zu frames or requests (%.1f MiB), %zu answered with "
      "an error\n",
      stats.connections, stats.frames, static_cast<double>(stats.bytes) / (1024.0 * 1024.0),
      stats.refusals);
  for (const auto& [ending, count] : stats.endings) {
    std::printf("    %-50s %6zu\n", ending.c_str(), count);
  }
  std::printf(
      "  game room: %zu of %zu games finished (%zu more given up at the turn cap), %zu actions, "
      "%zu refused, %zu unreadable, %zu connections lost\n",
      gameStats.gamesFinished, game.gamesPerRoom, gameStats.gamesCut, gameStats.actions,
      gameStats.refusals, gameStats.unreadable, gameStats.connectionsLost);
  std::printf("  game round trips under attack: median %.0f us, p99 %.0f us\n",
              gameStats.roundTrips.quantileMicros(0.5), gameStats.roundTrips.quantileMicros(0.99));
  std::printf("  server: GET /health -> %d, peak RSS %.1f MiB, exit status on SIGTERM %d\n", health,
              static_cast<double>(peakKb) / 1024.0, exitCode);
  bool passed = gamesDone && gameStats.gamesFinished + gameStats.gamesCut == game.gamesPerRoom &&
                gameStats.refusals == 0 && gameStats.unreadable == 0 &&
                gameStats.connectionsLost == 0 && health == 200 && exitCode == 0;
  std::printf("  %s\n", passed ? "PASSED: every game was played to the end and the server stayed up"
                               : "FAILED");
  return passed ? 0 : 1;
}

}  // namespace glimmora::loadtest
