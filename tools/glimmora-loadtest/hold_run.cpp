// Idle connections are opened a wave at a time (a few hundred connecting at once), so that the
// listen queue never overflows into the kernel's connect retries; the rooms start once all of
// them are in, and every connection stays open until the games are over.
#include "hold_run.h"

#include <boost/asio/steady_timer.hpp>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "client_loop.h"
#include "game_load.h"
#include "load_server.h"
#include "ws_peer.h"

namespace glimmora::loadtest {

namespace net = boost::asio;

namespace {

// Opens idle connections through a self-feeding chain, plays the rooms beside them, then reports
// the server's memory and checks that nothing was lost. Each IdleClient reports once, at login or
// at an early close, through the callback it was given, and that callback opens the next client
// or, for the last one, starts the games. When the games end they stop the shared io_context,
// which hands control back to runHold for the figures and the closing. The callbacks work on
// runHold's local variables by reference and without locks, so they rely on a single thread
// running the loop.
constexpr std::size_t kConnectingAtOnce = 200;

struct CrowdStats {
  std::size_t loggedIn = 0;
  // Closes that came before leave(), whether or not the client had logged in; one that logs in and
  // drops later is in both counts.
  std::size_t lost = 0;
};

// Logs in, then only answers the server's pings until it is told to leave.
class IdleClient final : public WsPeer {
 public:
  IdleClient(net::io_context& io, net::ip::tcp::endpoint server, std::string playerId,
             CrowdStats& stats, std::function<void()> settled)
      : WsPeer(io, server),
        playerId_(std::move(playerId)),
        stats_(stats),
        settled_(std::move(settled)) {}

  void leave() {
    // Set before close(), so that onClosed() finds it set and does not count this as a loss.
    leaving_ = true;
    close();
  }

 protected:
  void onOpen() override {
    send(R"({"type":"login","payload":{"playerId":")" + playerId_ + R"(","name":"Idle"}})");
  }
  void onMessage(std::string_view text) override {
    // The quotes are part of the search, so only a whole JSON string matches. Once logged in, the
    // first test fails and later messages are not searched at all.
    if (!loggedIn_ && text.find("\"login_ack\"") != std::string_view::npos) {
      loggedIn_ = true;
      ++stats_.loggedIn;
      settle();
    }
  }
  void onClosed(std::optional<int>) override {
    if (!leaving_) {
      ++stats_.lost;
      // A client that fails still reports, or the chain of openings would be one short and the
      // games would never start.
      settle();
    }
  }

 private:
  void settle() {
    if (settled_) {
      // The callback is emptied before it is called, so a client lost after its login does not
      // count as settled a second time.
      std::exchange(settled_, nullptr)();
    }
  }

  std::string playerId_;
  CrowdStats& stats_;
  std::function<void()> settled_;
  bool loggedIn_ = false;
  bool leaving_ = false;
};

}  // namespace

int runHold(const RunOptions& options) {
  std::size_t total = options.number("connections", 10000);
  std::size_t rooms = options.number("rooms", 50);
  // Checked before the subtraction below, which is unsigned and would wrap to a huge count.
  if (total < rooms * 2) {
    throw std::invalid_argument("--connections must be at least two per room");
  }
  std::size_t idle = total - rooms * 2;
  allowOpenFiles(total + 100);
  CoreSplit cores(options.text("split-cores", "yes") == "yes");
  std::string threads = serverThreads(options, cores);
  std::unique_ptr<testing::ChildServer> child =
      startLoadServer(options, cores, threads, {"--max-connections", std::to_string(total + 100)});
  std::printf("%s; server threads: %s\n", cores.describe().c_str(), threads.c_str());
  // Read before any client connects: the base from which the memory per idle connection is worked
  // out.
  long startKb = child->residentKb();

  net::io_context io(1);
  net::steady_timer deadline(io);
  std::chrono::seconds timeLimit(options.number("time-limit", 300));
  CrowdStats crowd;
  std::vector<std::shared_ptr<IdleClient>> idlers;
  std::size_t settled = 0;
  long idleKb = 0;

  GameLoadOptions load;
  load.server = loopback(child->port());
  load.connections = rooms * 2;
  load.gamesPerRoom = options.number("games", 2);
  load.idPrefix = "hold";
  GameLoadStats stats;
  // The idle connections keep the loop busy: it is stopped once the games are over.
  GameRooms games(io, load, stats, [&] { io.stop(); });

  // Opens one client, or none once all exist. With 10000 connections and 50 rooms, idle is 9900:
  // the loop below opens 200, each one that settles opens another, and the last 200 to settle find
  // nothing left to open.
  std::function<void()> openNext = [&] {
    if (idlers.size() == idle) {
      return;
    }
    std::string id = "idle_" + std::to_string(idlers.size());
    idlers.push_back(std::make_shared<IdleClient>(io, load.server, id, crowd, [&] {
      if (++settled == idle) {
        idleKb = child->residentKb();
        std::printf("%zu idle connections logged in (%zu lost): server RSS %.1f MiB\n",
                    crowd.loggedIn, crowd.lost, mebibytes(idleKb));
        std::fflush(stdout);
        games.start();
      } else {
        openNext();
      }
    }));
    idlers.back()->start();
  };
  for (std::size_t i = 0; i < std::min(idle, kConnectingAtOnce); ++i) {
    openNext();
  }
  // Without idle clients no callback ever runs, so the games are started here.
  if (idle == 0) {
    games.start();
  }
  runWithin(io, deadline, timeLimit);
  long heldKb = child->residentKb();
  long peakKb = child->peakResidentKb();

  std::size_t held = crowd.loggedIn - crowd.lost + load.connections;
  std::printf(
      "%zu rooms played %zu of %zu games (%zu given up at the turn cap), %zu actions, round trip "
      "median %.0f us, p99 %.0f us\n",
      rooms, stats.gamesFinished, rooms * load.gamesPerRoom, stats.gamesCut, stats.actions,
      stats.roundTrips.quantileMicros(0.5), stats.roundTrips.quantileMicros(0.99));
  std::printf(
      "server RSS: %.1f MiB at start, %.1f MiB with %zu idle connections, %.1f MiB at the end "
      "with about %zu connections held, peak %.1f MiB; %.1f KiB per idle connection\n",
      mebibytes(startKb), mebibytes(idleKb), crowd.loggedIn, mebibytes(heldKb), held,
      mebibytes(peakKb),
      crowd.loggedIn > 0 ? static_cast<double>(idleKb - startKb) / crowd.loggedIn : 0.0);
  std::fflush(stdout);

  deadline.cancel();
  for (auto& client : idlers) {
    client->leave();
  }
  // A stopped io_context returns at once from any run until it is restarted; the closes asked for
  // above need this second run, which ends after ten seconds at the latest.
  io.restart();
  io.run_for(std::chrono::seconds(10));
  // Games given up at the turn cap count as played: with the defaults, 50 rooms of 2 games must
  // add up to 100.
  bool complete = crowd.loggedIn == idle && crowd.lost == 0 && stats.connectionsLost == 0 &&
                  stats.refusals == 0 && stats.unreadable == 0 &&
                  stats.gamesFinished + stats.gamesCut == rooms * load.gamesPerRoom;
  if (child->stop() != 0) {
    std::fprintf(stderr, "the game server did not stop cleanly\n");
    complete = false;
  }
  return complete ? 0 : 1;
}

}  // namespace glimmora::loadtest
