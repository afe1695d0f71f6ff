// Events that a stranger can cause as often as they like (health checks, refused or broken HTTP
// requests) reach the log in bursts: the first after a quiet second is written whole, those
// that follow within the second are counted by kind and summed up in the next line, so that no
// rate of requests makes more than about one line a second. Some events (a health check that
// was answered) are only ever counted.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "glimmora_server/server_log.h"

namespace glimmora {

class LogTally {
 public:
  using Clock = std::chrono::steady_clock;

  // `name` opens the line that flush() writes.
  LogTally(ServerLog& log, std::string name,
           std::chrono::milliseconds interval = std::chrono::seconds(1))
      : log_(log), name_(std::move(name)), interval_(interval) {}

  // Writes `line`, with what was counted since the last line, unless a line was written less
  // than the interval ago: then it only counts one event of `kind`.
  void note(const std::string& kind, const std::string& line, Clock::time_point now = Clock::now());
  // Counts one event of `kind`, which is never written on its own.
  void count(const std::string& kind);
  // Writes what was counted since the last line, if anything (at shutdown).
  void flush();

 private:
  // "(since the last line: 3 health checks answered, 1 timed out)", or nothing.
  std::string takeSummary();

  ServerLog& log_;
  const std::string name_;
  const std::chrono::milliseconds interval_;
  std::mutex mutex_;
  Clock::time_point lastLine_{};
  // Each kind counted since the last line; the map holds as many entries as the program has
  // kinds, never one per request.
  std::map<std::string, std::size_t, std::less<>> counted_;
};

}  // namespace glimmora
