// The game server as the load runs start it: on the server's processor of the core split, with
// the per-connection message rate and the per-host limits raised, since every client is on
// loopback and answers within microseconds; the point is what the server carries, not how it
// turns away a flood.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core_split.h"
#include "glimmora_server/testing/child_server.h"
#include "run_options.h"

namespace glimmora::loadtest {

// From --server, --data (default :memory:), --server-log; `threads` worker threads, and
// `extraArgs` after the rest.
std::unique_ptr<testing::ChildServer> startLoadServer(const RunOptions& options,
                                                      const CoreSplit& cores,
                                                      const std::string& threads,
                                                      const std::vector<std::string>& extraArgs);

// A server's memory figure, given in KiB as /proc reports it, in MiB.
inline double mebibytes(long kibibytes) {
  return static_cast<double>(kibibytes) / 1024.0;
}

// --threads, or 1 on a split machine (more would only take turns on one processor), else 2.
std::string serverThreads(const RunOptions& options, const CoreSplit& cores);

}  // namespace glimmora::loadtest
