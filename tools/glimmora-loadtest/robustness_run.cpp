// The attack and the games share one client thread; the verdict comes from the games, a health
// check after the attack, and how the server takes SIGTERM. The figures beside it are what the
// attack cost the server: memory, log lines, data file growth, and its health checks' latency.
#include "robustness_run.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "attackers.h"
#include "client_loop.h"
#include "game_load.h"
#include "glimmora_server/testing/child_server.h"
#include "health_probe.h"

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

// The attackers come from another loopback address than the players and the health checks: the
// server counts them as a host of their own, as it would a real attacker's address.
const char* kAttackerAddress = "127.0.0.2";

// A folder of the run's own for the data file and the log, removed at the end.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "glimmora-robustness-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The data file with its write-ahead log, in bytes; 0 for none.
std::uintmax_t dataBytes(const std::string& path) {
  std::uintmax_t total = 0;
  for (const std::string& name : {path, path + "-wal"}) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(name, error);
    total += error ? 0 : size;
  }
  return total;
}

std::pair<std::size_t, std::uintmax_t> linesAndBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::size_t lines = 0;
  std::uintmax_t bytes = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    bytes += line.size() + 1;
  }
  return {lines, bytes};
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
  RunFolder folder;
  std::string dataPath = options.text("data", folder.file("server.db"));
  std::string logPath = options.text("server-log", folder.file("server.log"));
  // All the attackers share one address: its limits on connections and on the rate of new rooms
  // are raised to let them all in, so that what is left to hold them is every other limit, at
  // its default.
  ChildServer child(server,
                    {"--port", "0", "--max-connections-per-ip", std::to_string(attackers + 100),
                     "--rooms-per-ip-per-minute", "1000000", "--data", dataPath},
                    logPath);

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
  Attackers attack(io, loopback(child.port()), net::ip::make_address(kAttackerAddress), attackers,
                   duration, options.number("seed", 1));
  auto started = std::chrono::steady_clock::now();
  rooms.start();
  std::uintmax_t dataBefore = dataBytes(dataPath);
  attack.start();
  std::optional<HealthProbe> probe(std::in_place, loopback(child.port()),
                                   std::chrono::milliseconds(100));
  std::optional<std::uintmax_t> dataAfter;
  double attackLasted = 0;
  // The attack's figures end with it, before the games' last moves.
  auto attackOver = [&] {
    probe->stop();
    dataAfter = dataBytes(dataPath);
    attackLasted =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };

  // Ends once the games are over and the attack has stopped; at once when a player's connection
  // is lost, since that game can then only wait for its turn timer.
  net::steady_timer check(io);
  auto hardLimit = started + duration + kGrace;
  std::function<void()> poll = [&] {
    check.expires_after(std::chrono::milliseconds(100));
    check.async_wait([&](boost::system::error_code) {
      if (attack.finished() && !dataAfter) {
        attackOver();
      }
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

  if (!dataAfter) {
    attackOver();
  }
  // With the games over and the attackers gone, what is left to write is what the attack left
  // behind: started games that nobody is in.
  std::chrono::seconds quiet(options.number("quiet-seconds", 10));
  std::uintmax_t quietBefore = dataBytes(dataPath);
  std::this_thread::sleep_for(quiet);
  double quietGrown = static_cast<double>(dataBytes(dataPath)) - static_cast<double>(quietBefore);
  int health = healthStatus(child.port());
  long peakKb = child.peakResidentKb();
  int exitCode = child.stop();
  auto [logLines, logBytes] = linesAndBytes(logPath);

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
      "  rooms: %zu created by hoarders, %zu refused; %zu games started and abandoned; dropped "
      "lobby ids: %zu taken by a stranger, %zu refused\n",
      stats.roomsCreated, stats.roomsRefused, stats.gamesAbandoned, stats.idsTaken,
      stats.idsRefused);
  std::printf(
      "  game room: %zu of %zu games finished (%zu more given up at the turn cap), %zu actions, "
      "%zu refused, %zu unreadable, %zu connections lost\n",
      gameStats.gamesFinished, game.gamesPerRoom, gameStats.gamesCut, gameStats.actions,
      gameStats.refusals, gameStats.unreadable, gameStats.connectionsLost);
  std::printf("  game round trips under attack: median %.0f us, p99 %.0f us\n",
              gameStats.roundTrips.quantileMicros(0.5), gameStats.roundTrips.quantileMicros(0.99));
  std::printf(
      "  GET /health during the attack: %zu answered, median %.2f ms, p99 %.2f ms, %zu "
      "unanswered or not 200\n",
      probe->latencies().count(), probe->latencies().quantileMicros(0.5) / 1000.0,
      probe->latencies().quantileMicros(0.99) / 1000.0, probe->failures());
  double grown = static_cast<double>(*dataAfter) - static_cast<double>(dataBefore);
  std::printf(
      "  data file: %+.1f KiB during the attack (%+.1f KiB a minute); with only the "
      "abandoned games left, %+.1f KiB in %lld s (%+.1f KiB a minute)\n",
      grown / 1024.0, grown / 1024.0 / (std::max(attackLasted, 1.0) / 60.0), quietGrown / 1024.0,
      static_cast<long long>(quiet.count()),
      quietGrown / 1024.0 / (std::max<double>(static_cast<double>(quiet.count()), 1.0) / 60.0));
  std::printf(
      "  server: GET /health -> %d, peak RSS %.1f MiB, %zu log lines (%.1f KiB), exit "
      "status on SIGTERM %d\n",
      health, static_cast<double>(peakKb) / 1024.0, logLines,
      static_cast<double>(logBytes) / 1024.0, exitCode);
  // A game cut off at the action cap did not finish: the bots' games end well within it, so a
  // cut game is one the attack disturbed.
  bool passed = gamesDone && gameStats.gamesFinished == game.gamesPerRoom &&
                gameStats.refusals == 0 && gameStats.unreadable == 0 &&
                gameStats.connectionsLost == 0 && health == 200 && exitCode == 0;
  std::printf("  %s\n", passed ? "PASSED: every game was played to the end and the server stayed up"
                               : "FAILED");
  return passed ? 0 : 1;
}

}  // namespace glimmora::loadtest
