// Each measurement starts a fresh server process, so that no run inherits another's memory.
#include "load_run.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "client_loop.h"
#include "core_split.h"
#include "echo_load.h"
#include "game_load.h"
#include "glimmora_server/testing/child_server.h"
#include "load_server.h"

namespace glimmora::loadtest {

namespace net = boost::asio;
using testing::ChildServer;

namespace {

// Measures what an action costs the game server against what a message costs a bare echo server.
// For each connection count, runLoad calls measureRound several times; a round plays the games
// first, because the number and mean size of its messages set the load for the two echo runs that
// follow. Processor time is taken as the difference of two readings around each load, for the
// server and for this process. The round with the median ratio becomes the count's row in the
// final table, and one incomplete round makes the exit status 1. The echo server is this same
// executable, found through /proc/self/exe and started in another mode.
std::string selfPath() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Rate over the span from the first to the last event: 500 items in 2 seconds give 250. It is 0
// when nothing was sent or the span is not positive, so nothing is divided by zero.
double perSecond(std::size_t count, std::optional<std::chrono::steady_clock::time_point> first,
                 std::chrono::steady_clock::time_point last) {
  if (!first) {
    return 0;
  }
  double seconds = std::chrono::duration<double>(last - *first).count();
  return seconds > 0 ? static_cast<double>(count) / seconds : 0;
}

// User and system time of the whole process so far, over all its threads. The servers are separate
// processes and are not in it. The total only grows, so callers subtract an earlier reading.
double ownCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time per item in microseconds.
double microsEach(double seconds, std::size_t count) {
  return count > 0 ? seconds * 1e6 / static_cast<double>(count) : 0;
}

// A round without messages has a divisor of 0; giving 0 here keeps infinities and NaN out of the
// table and out of the sort in medianRound.
double ratio(double a, double b) {
  return b > 0 ? a / b : 0;
}

// The echo server's part of a measurement.
struct EchoRun {
  EchoLoadStats stats;
  double serverCpu = 0;
  double clientCpu = 0;
  long peakKb = 0;
};

EchoRun runEcho(const CoreSplit& cores, const std::string& threads, const EchoLoadOptions& echo) {
  EchoRun run;
  // Empty until the callback below constructs the server inside startServer, which has to have run
  // it by the time it returns: the port is read right after.
  std::optional<ChildServer> child;
  cores.startServer([&] {
    child.emplace(selfPath(),
                  std::vector<std::string>{"echo-server", "--port", "0", "--threads", threads,
                                           "--copies", std::to_string(echo.copies)},
                  "");
  });
  EchoLoadOptions options = echo;
  options.server = loopback(child->port());
  // Both readings start once the server is up, so its start-up is not charged to the messages.
  double serverCpuBefore = child->cpuSeconds();
  double clientCpuBefore = ownCpuSeconds();
  run.stats = runEchoLoad(options);
  run.clientCpu = ownCpuSeconds() - clientCpuBefore;
  run.serverCpu = child->cpuSeconds() - serverCpuBefore;
  // A peak over the server's whole life, unlike the processor times, which cover the load alone.
  run.peakKb = child->peakResidentKb();
  return run;
}

// One connection count's figures, for the table at the end.
struct Row {
  std::size_t connections = 0;
  double serverMicrosPerAction = 0;
  double echoMicrosPerMessage = 0;
  // The echo server's time for one message in and two echoes out: the bytes of an action.
  double echoTwiceMicrosPerMessage = 0;
  double actionsPerSecond = 0;
  double actionsPerServerCoreSecond = 0;
  double echoPerSecond = 0;
  double p50 = 0;
  double p99 = 0;
  double echoP50 = 0;
  double echoP99 = 0;
};

// Both ratio columns divide the game server's time per action, first by the echo server's time per
// message, then by its time when sending each message back twice. At 30 us per action against 10
// and 15 us they read 3.00 and 2.00.
void printTable(const std::vector<Row>& rows) {
  std::printf("\n%11s | %16s %14s %7s %14s %7s | %10s %14s %12s | %19s | %19s\n", "connections",
              "server us/action", "echo us/msg", "ratio", "1 in 2 out us", "ratio", "actions/s",
              "actions/s/core", "echo msgs/s", "game rtt p50 / p99", "echo rtt p50 / p99");
  for (const Row& row : rows) {
    std::printf(
        "%11zu | %16.1f %14.1f %7.2f %14.1f %7.2f | %10.0f %14.0f %12.0f | %7.0f / %6.0f us | "
        "%7.0f / %6.0f us\n",
        row.connections, row.serverMicrosPerAction, row.echoMicrosPerMessage,
        ratio(row.serverMicrosPerAction, row.echoMicrosPerMessage), row.echoTwiceMicrosPerMessage,
        ratio(row.serverMicrosPerAction, row.echoTwiceMicrosPerMessage), row.actionsPerSecond,
        row.actionsPerServerCoreSecond, row.echoPerSecond, row.p50, row.p99, row.echoP50,
        row.echoP99);
  }
  std::printf(
      "  (us/action and us/msg: the server's processor time, user and system, over the run; "
      "1 in 2 out: the echo server sending each message back twice, the bytes of an action "
      "without the game, and the server's time over it; actions/s/core: actions per second of "
      "the game server's processor time)\n");
}

// What one round of a connection count measures and prints.
struct RoundSetup {
  const RunOptions& options;
  const CoreSplit& cores;
  const std::string& threads;
  const std::string& play;
  // The server address is not set here: measureRound fills it in on a copy, once the new server's
  // port is known.
  GameLoadOptions load;
};

struct Round {
  Row row;
  bool complete = true;
};

// The game server, then the echo server once and twice with the same number and size of
// messages, back to back so that the machine is as alike as it gets for the three.
Round measureRound(const RoundSetup& setup) {
  const GameLoadOptions& load = setup.load;
  Round round;
  GameLoadStats stats;
  long idleKb = 0;
  long peakKb = 0;
  double serverCpu = 0;
  double clientCpu = 0;
  {
    // Owned by this block, so that the game server is stopped and let go before the first echo
    // server starts and the two never share the processor.
    std::unique_ptr<ChildServer> child =
        startLoadServer(setup.options, setup.cores, setup.threads, {});
    // Taken before any client connects, as the idle figure printed beside the peak.
    idleKb = child->residentKb();
    GameLoadOptions here = load;
    here.server = loopback(child->port());
    double serverCpuBefore = child->cpuSeconds();
    double clientCpuBefore = ownCpuSeconds();
    stats = runGameLoad(here);
    clientCpu = ownCpuSeconds() - clientCpuBefore;
    serverCpu = child->cpuSeconds() - serverCpuBefore;
    // Read before stop(), while there is still a running process to ask.
    peakKb = child->peakResidentKb();
    if (child->stop() != 0) {
      std::fprintf(stderr, "the game server did not stop cleanly\n");
      round.complete = false;
    }
  }
  std::size_t rooms = load.connections / load.playersPerRoom;
  double actionsPerSecond = perSecond(stats.actions, stats.firstAction, stats.lastState);

  EchoLoadOptions echo;
  echo.connections = load.connections;
  // Whole division, so the echo run may send slightly fewer messages than there were actions: 1234
  // actions over 10 connections make 123 each, 1230 in all. At least one is sent even if no action
  // was played.
  echo.messagesPerConnection = std::max<std::size_t>(1, stats.actions / load.connections);
  // The mean size of a state message, rounded down; 100 bytes stand in when no state arrived,
  // which also avoids a division by zero.
  echo.messageBytes = stats.stateMessages == 0 ? 100 : stats.stateBytes / stats.stateMessages;
  echo.timeLimit = load.timeLimit;
  EchoRun single = runEcho(setup.cores, setup.threads, echo);
  // Everything else stays as in the first echo run, so the two differ only in the second copy sent
  // back.
  echo.copies = 2;
  EchoRun twice = runEcho(setup.cores, setup.threads, echo);
  EchoLoadStats& echoStats = single.stats;
  double echoPerSecond = perSecond(echoStats.messages, echoStats.firstSent, echoStats.lastEcho);

  Row& row = round.row;
  row.connections = load.connections;
  row.serverMicrosPerAction = microsEach(serverCpu, stats.actions);
  row.echoMicrosPerMessage = microsEach(single.serverCpu, echoStats.messages);
  row.echoTwiceMicrosPerMessage = microsEach(twice.serverCpu, twice.stats.messages);
  row.actionsPerSecond = actionsPerSecond;
  // The inverse of the time per action: 50 us of server time for each gives 20000 actions per core
  // second. It leaves out the time in which the server waited.
  row.actionsPerServerCoreSecond =
      serverCpu > 0 ? static_cast<double>(stats.actions) / serverCpu : 0;
  row.echoPerSecond = echoPerSecond;
  row.p50 = stats.roundTrips.quantileMicros(0.5);
  row.p99 = stats.roundTrips.quantileMicros(0.99);
  row.echoP50 = echoStats.roundTrips.quantileMicros(0.5);
  row.echoP99 = echoStats.roundTrips.quantileMicros(0.99);
  std::printf(
      "\n%zu connections: %zu rooms of 2 (%s), %zu of %zu games finished (%zu more given up "
      "at the turn cap), %zu actions\n",
      load.connections, rooms, setup.play.c_str(), stats.gamesFinished, rooms * load.gamesPerRoom,
      stats.gamesCut, stats.actions);
  std::printf("  %-12s %12s %12s %12s %16s\n", "", "per second", "rtt median", "rtt p99",
              "server RSS peak");
  std::printf("  %-12s %12.0f %9.0f us %9.0f us %12.1f MiB   (idle %.1f MiB)\n", "game server",
              actionsPerSecond, row.p50, row.p99, mebibytes(peakKb), mebibytes(idleKb));
  std::printf("  %-12s %12.0f %9.0f us %9.0f us %12.1f MiB   (%zu bytes per message)\n",
              "echo server", echoPerSecond, row.echoP50, row.echoP99, mebibytes(single.peakKb),
              echo.messageBytes);
  std::printf(
      "  processor time per action: server %.1f us, client %.1f us; per echo: server "
      "%.1f us, client %.1f us\n",
      row.serverMicrosPerAction, microsEach(clientCpu, stats.actions), row.echoMicrosPerMessage,
      microsEach(single.clientCpu, echoStats.messages));
  std::printf("  echo server sending each message back twice: %.1f us per message\n",
              row.echoTwiceMicrosPerMessage);
  // Losses from both echo runs count, though the rates and round trips shown come from the first
  // alone.
  std::size_t echoLost = echoStats.connectionsLost + twice.stats.connectionsLost;
  if (stats.refusals + stats.unreadable + stats.connectionsLost + echoLost > 0) {
    std::printf(
        "  trouble: %zu refusals, %zu unreadable messages, %zu game and %zu echo "
        "connections lost\n",
        stats.refusals, stats.unreadable, stats.connectionsLost, echoLost);
  }
  std::fflush(stdout);
  // Keeps an earlier false from a server that did not stop cleanly. Games cut at the turn cap
  // count towards the expected number, so only games that never ended make the round incomplete.
  round.complete =
      round.complete && stats.gamesFinished + stats.gamesCut == rooms * load.gamesPerRoom &&
      stats.refusals == 0 && stats.unreadable == 0 && stats.connectionsLost == 0 && echoLost == 0;
  return round;
}

// The round whose ratio is the median of the rounds' (the lower of the two middle ones for an
// even count), so that a table row is one round's figures as measured together.
const Round& medianRound(std::vector<Round>& rounds) {
  // Reorders the caller's rounds in place; the result refers to one of them. There must be at
  // least one round, since size() - 1 would wrap on an empty vector. Three rounds and four both
  // give index 1.
  std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) {
    return ratio(a.row.serverMicrosPerAction, a.row.echoMicrosPerMessage) <
           ratio(b.row.serverMicrosPerAction, b.row.echoMicrosPerMessage);
  });
  return rounds[(rounds.size() - 1) / 2];
}

}  // namespace

int runLoad(const RunOptions& options) {
  if (options.text("server", "").empty()) {
    throw std::invalid_argument("load needs --server PATH");
  }
  std::vector<std::uint64_t> counts = options.numbers("connections", "10,100,1000");
  // One process holds the connections of one count at a time, so the largest count decides.
  allowOpenFiles(*std::max_element(counts.begin(), counts.end()) + 100);
  CoreSplit cores(options.text("split-cores", "yes") == "yes");
  std::string threads = serverThreads(options, cores);
  std::size_t games = options.number("games", 2);
  // Zero rounds become one, which medianRound depends on.
  std::size_t roundCount = std::max<std::uint64_t>(1, options.number("rounds", 3));
  std::string play = options.text("play", "quick");
  // Left empty for quick play; any other name is looked up as a bot's strength.
  std::optional<BotDifficulty> difficulty;
  if (play != "quick") {
    difficulty = botDifficultyFromName(play);
  }
  std::chrono::seconds timeLimit(options.number("time-limit", 600));
  bool complete = true;
  std::printf("%s; server threads: %s; clients play: %s; rounds: %zu\n", cores.describe().c_str(),
              threads.c_str(), play.c_str(), roundCount);
  std::vector<Row> rows;

  for (std::size_t connections : counts) {
    RoundSetup setup{options, cores, threads, play, {}};
    // A room takes two players, so a count of 0 or 1 is raised to 2.
    setup.load.connections = std::max<std::size_t>(2, connections);
    setup.load.gamesPerRoom = games;
    setup.load.difficulty = difficulty;
    // The seed depends on the count alone, so each round of a count starts from the same one,
    // whatever other counts are asked for.
    setup.load.seed = connections;
    setup.load.timeLimit = timeLimit;
    std::vector<Round> rounds;
    for (std::size_t i = 0; i < roundCount; ++i) {
      rounds.push_back(measureRound(setup));
      // A failed round is remembered but does not end the run: the remaining rounds and counts are
      // still measured.
      complete = complete && rounds.back().complete;
    }
    if (roundCount > 1) {
      std::printf("  ratio in each round (to the echo, to the echo sending twice):");
      for (const Round& round : rounds) {
        std::printf(" %.2f/%.2f",
                    ratio(round.row.serverMicrosPerAction, round.row.echoMicrosPerMessage),
                    ratio(round.row.serverMicrosPerAction, round.row.echoTwiceMicrosPerMessage));
      }
      std::printf("; the table shows the median round\n");
    }
    // Comes after the ratios are printed, because finding the median sorts the rounds and would
    // lose the order they ran in. The row is copied before the rounds go out of scope.
    rows.push_back(medianRound(rounds).row);
  }
  printTable(rows);
  return complete ? 0 : 1;
}

}  // namespace glimmora::loadtest
