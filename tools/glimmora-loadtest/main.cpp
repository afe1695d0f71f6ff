// glimmora-loadtest: load and robustness runs against glimmora-server, with a bare WebSocket echo
// server as the reference. See --help.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "echo_server.h"
#include "hold_run.h"
#include "load_run.h"
#include "robustness_run.h"
#include "run_options.h"

namespace {

using namespace glimmora::loadtest;

// Reads the mode from the first argument and the options from the rest, then hands over to the run
// for that mode and returns its result as the exit status. The echo-server mode is the one that
// the load run starts as a child process, and it takes a path of its own before anything about the
// machine is printed. Errors thrown while options are read or a run is under way end in one
// handler, with this text. The defaults named here, such as 10000 connections and 50 rooms for
// hold, are written again where each run reads its options, so a change has to be made in both
// places.
constexpr const char* kUsage = R"(Usage:
  glimmora-loadtest load --server PATH [--connections 10,100,1000] [--games N]
                         [--play quick|easy|standard|hard] [--split-cores yes|no]
                         [--threads N] [--server-log FILE] [--time-limit SECONDS] [--data PATH]
                         [--store postgresql://USER@HOST:PORT/DB] [--rounds N]
      For each connection count: starts the server (keeping its games in the data file PATH,
      default :memory:, which keeps nothing, or in the PostgreSQL database --store names; with
      the per-connection message rate raised),
      lets rooms of two clients play whole games (each room plays N games in turn, default 2,
      with fresh connections each), then sends the same number of round trips of the same size
      through a bare echo server. The clients read only what they need of each state and play
      quick legal moves without search (--play quick, the default), so that they cost far less
      than the server; or think with a bot of that strength. With --split-cores yes (the
      default, on two or more processors) each server runs on one processor and the clients on
      the others; the servers then have 1 worker thread unless --threads says otherwise (2
      when not split). Prints, for each count and then as a table: the server's processor time
      per action against the echo server's per message (and against its time for one message
      in and two echoes out, the bytes of an action), actions per second (in all, and per
      second of server processor time), echoes per second, round-trip median and 99th
      percentile, and the server's peak memory. Each count is measured in N rounds (default
      3) of the game server and then the echo server, one after the other, and its row in the
      table is the round with the median ratio: the machine's speed drifts between runs, and
      the round keeps the figures measured together.
  glimmora-loadtest hold --server PATH [--connections 10000] [--rooms 50] [--games N]
                         [--split-cores yes|no] [--threads N] [--server-log FILE]
                         [--time-limit SECONDS] [--data PATH] [--store postgresql://...]
      Starts the server, opens and logs in the connections beyond the rooms' two each, which
      then stay idle, and once they are all in lets the rooms play N games each (default 2)
      beside them. Prints the server's resident memory at start, with the idle connections,
      and at the end with every connection still held, its peak, and the memory per idle
      connection. Exits 1 unless every connection stayed up and every game finished.
  glimmora-loadtest robustness --server PATH [--attackers N] [--seconds S] [--games N]
                               [--seed N] [--server-log FILE] [--data PATH] [--quiet-seconds S]
      Starts the server (keeping its games in PATH, default a file in a temporary folder) with
      its default limits (but the per-host ones on connections and on the rate of new rooms,
      since every attacker comes from 127.0.0.2) and plays N games (default 3) in one room
      while N attackers (default 200) send junk, oversized, binary, deeply nested, wrongly
      valued and flooding frames, frames with multi-byte, invalid UTF-8 and control text in
      every field at every length around the limits, objects of thousands of keys, raw bytes,
      unfinished requests, chunked bodies without end, pipelined health checks, or nothing;
      create rooms and leave them, start games and leave them, or log in with a dropped lobby
      player's id; for S seconds (default 20). Prints the server's peak memory, its log lines,
      its data file's growth (during the attack, and for S seconds after it, default 10, with
      only the games the attackers left), GET /health's latency during the attack and what the
      room attacks got. Exits 1 unless every game finished and the server stayed up.
  glimmora-loadtest echo-server [--port P] [--threads N] [--copies 1|2]
      The reference echo server on 127.0.0.1 (started by "load" itself); with --copies 2 it
      sends each message back twice.
)";

// The first three fields are the averages over one, five and fifteen minutes. If the file cannot
// be read the strings stay empty and the result is just two spaces; the run goes on.
std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] is only read when it exists. Asking for help is a
  // success on stdout; giving no mode is a usage error on stderr with status 2.
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  // A server that drops a connection mid-write must not end the run.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    std::string mode = argv[1];
    // Starts at index 2, past the program name and the mode. This comes before the mode is
    // checked, so an error thrown here is reported ahead of an unknown mode.
    RunOptions options(argc, argv, 2);
    if (mode == "echo-server") {
      std::uint64_t copies = options.number("copies", 1);
      // Tested while still 64 bits wide, before the cast to int further down could change a huge
      // value into an accepted one.
      if (copies < 1 || copies > 2) {
        throw std::invalid_argument("--copies takes 1 or 2");
      }
      return runEchoServer("127.0.0.1", static_cast<std::uint16_t>(options.number("port", 0)),
                           static_cast<int>(options.number("threads", 2)),
                           static_cast<int>(copies));
    }
    // The choice below takes whatever is neither load nor hold as robustness, so this test is what
    // keeps a mistyped mode from starting that run. A new mode has to be added in both places.
    if (mode != "load" && mode != "hold" && mode != "robustness") {
      throw std::invalid_argument("unknown mode '" + mode + "'");
    }
    // The load before and after lets a reader judge whether other work on the machine disturbed
    // the figures. The core count may print as 0, which the standard library allows when it cannot
    // tell.
    std::printf("machine: %u cores, load average %s\n", std::thread::hardware_concurrency(),
                loadAverage().c_str());
    int status = mode == "load"   ? runLoad(options)
                 : mode == "hold" ? runHold(options)
                                  : runRobustness(options);
    // Printed whether the run passed or not, but skipped when it throws.
    std::printf("load average after the run: %s\n", loadAverage().c_str());
    return status;
  } catch (const std::exception& error) {
    // Status 2 means that the run could not be set up or was broken off by an error, whereas load
    // and hold return 1 when they ran to the end but something was lost or left incomplete.
    std::fprintf(stderr, "glimmora-loadtest: %s\n\n%s", error.what(), kUsage);
    return 2;
  }
}
