// Processor affinity of the calling thread, which a forked child inherits.
#include "core_split.h"

#include <stdexcept>

namespace glimmora::loadtest {

namespace {

std::string cpuList(const cpu_set_t& set) {
  std::string list;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) {
      list += (list.empty() ? "" : ",") + std::to_string(cpu);
    }
  }
  return list;
}

void runOn(const cpu_set_t& set) {
  // Process id 0 means the calling thread, so threads already running elsewhere keep their own
  // processors.
  if (sched_setaffinity(0, sizeof set, &set) != 0) {
    throw std::runtime_error("could not choose the processors to run on");
  }
}

}  // namespace

// all_ is read before anything else, as startServer goes back to it on failure. With processors 0
// to 3 allowed, the server gets 0 and the clients 1, 2 and 3; with fewer than two there is nothing
// to divide.
CoreSplit::CoreSplit(bool wanted) {
  if (sched_getaffinity(0, sizeof all_, &all_) != 0) {
    why_ = "the processors allowed are unknown";
    return;
  }
  if (!wanted) {
    why_ = "not asked";
    return;
  }
  if (CPU_COUNT(&all_) < 2) {
    why_ = "one processor only";
    return;
  }
  CPU_ZERO(&server_);
  clients_ = all_;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all_)) {
      CPU_SET(cpu, &server_);
      CPU_CLR(cpu, &clients_);
      break;
    }
  }
  split_ = true;
}

std::string CoreSplit::describe() const {
  if (!split_) {
    return "server and clients share every processor (" + why_ + ")";
  }
  return "server on cpu " + cpuList(server_) + ", clients on cpu " + cpuList(clients_);
}

void CoreSplit::startServer(const std::function<void()>& startServer) const {
  if (!split_) {
    return startServer();
  }
  runOn(server_);
  try {
    startServer();
  } catch (...) {
    // When the start fails, the thread gets back its full set instead of staying confined to the
    // server's processor.
    runOn(all_);
    throw;
  }
  runOn(clients_);
}

}  // namespace glimmora::loadtest
