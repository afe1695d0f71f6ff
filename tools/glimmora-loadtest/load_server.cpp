// Starting the game server for a load run.
#include "load_server.h"

#include <stdexcept>

namespace glimmora::loadtest {

// Turns the run's options into the game server's command line and starts it under the core split,
// handing the running child to the caller, who owns it. Port 0 leaves the choice of a free port to
// the system, so callers ask the child for the real one.
std::unique_ptr<testing::ChildServer> startLoadServer(const RunOptions& options,
                                                      const CoreSplit& cores,
                                                      const std::string& threads,
                                                      const std::vector<std::string>& extraArgs) {
  std::string server = options.text("server", "");
  if (server.empty()) {
    throw std::invalid_argument("this run needs --server PATH");
  }
  std::vector<std::string> args = {"--port",
                                   "0",
                                   "--threads",
                                   threads,
                                   "--message-rate",
                                   "1000000",
                                   "--max-connections-per-ip",
                                   "1000000",
                                   "--rooms-per-ip-per-minute",
                                   "1000000",
                                   "--open-rooms-per-ip",
                                   "1000000"};
  // A database a run's server keeps its games in, or else the data file.
  std::string store = options.text("store", "");
  // Exactly one of the two is passed: a named store wins, and --data is then ignored.
  if (store.empty()) {
    args.insert(args.end(), {"--data", options.text("data", ":memory:")});
  } else {
    args.insert(args.end(), {"--store", store});
  }
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  std::unique_ptr<testing::ChildServer> child;
  // The process is created inside the callback, so that startServer decides what surrounds its
  // start.
  cores.startServer([&] {
    child = std::make_unique<testing::ChildServer>(server, args, options.text("server-log", ""));
  });
  return child;
}

std::string serverThreads(const RunOptions& options, const CoreSplit& cores) {
  // The split only picks the default; an explicit --threads 4 gives "4" on a split machine too.
  return std::to_string(options.number("threads", cores.split() ? 1 : 2));
}

}  // namespace glimmora::loadtest
