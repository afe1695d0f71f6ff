// A server run as a child process, for a measurement or a test of the real process: started
// with "--port 0", its port read from its log, its memory read from /proc, stopped with SIGTERM
// or killed outright.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glimmora::testing {

class ChildServer {
 public:
  // Starts `program` with `args` and waits until it logs "listening on ...:{port}". Its log
  // goes on to `logPath` (or is dropped when empty). Throws when it does not come up.
  ChildServer(const std::string& program, const std::vector<std::string>& args,
              const std::string& logPath);
  ~ChildServer();

  std::uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  // Resident memory now and at its peak, in KiB (VmRSS, VmHWM).
  long residentKb() const;
  long peakResidentKb() const;
  // Processor time it has used so far, user and system, in seconds.
  double cpuSeconds() const;
  // SIGTERM, then waits; the exit status, or -1 when it had not exited after 5 s and had to
  // be killed.
  int stop();
  // SIGKILL, as a crash or a power cut of the process would end it, and waits.
  void kill();

 private:
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace glimmora::testing
