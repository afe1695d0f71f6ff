// A server run as a child process for one measurement: started with "--port 0", its port read
// from its log, its memory read from /proc, stopped with SIGTERM.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glimmora::loadtest {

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
  // SIGTERM, then waits; the exit status, or -1 when it had to be killed.
  int stop();

 private:
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace glimmora::loadtest
