// Where a run puts the server and its clients: on a machine with two or more processors, the
// server on the first processor the tool may use and the clients on the others, so that each
// side's processor time is its own and the server's rate is that of one core.
#pragma once

#include <sched.h>

#include <functional>
#include <string>

namespace glimmora::loadtest {

class CoreSplit {
 public:
  // Splits when asked and the machine allows it; otherwise everything runs anywhere.
  explicit CoreSplit(bool wanted);

  bool split() const { return split_; }
  // "server on cpu 0, clients on cpus 1" or "not split: ...".
  std::string describe() const;
  // Runs `startServer` with this thread on the server's processor, so that the process it
  // starts inherits it, then moves this thread (the clients' loop) to the clients' processors.
  void startServer(const std::function<void()>& startServer) const;

 private:
  bool split_ = false;
  std::string why_;
  cpu_set_t server_{};
  cpu_set_t clients_{};
  cpu_set_t all_{};
};

}  // namespace glimmora::loadtest
