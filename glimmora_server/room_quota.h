// How many rooms each host may create: a minute's allowance at once, refilled steadily, so that
// one host cannot take every room the server can hold.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "glimmora_server/rate_limiter.h"

namespace glimmora {

class RoomQuota {
 public:
  using Clock = RateLimiter::Clock;

  explicit RoomQuota(std::size_t perMinute) : perMinute_(perMinute) {}

  // Takes one room from the host's allowance; false when it is used up.
  bool allow(const std::string& host, Clock::time_point now = Clock::now());

 private:
  struct Allowance {
    RateLimiter bucket;
    Clock::time_point lastUsed;
  };

  std::size_t perMinute_;
  std::mutex mutex_;
  std::map<std::string, Allowance, std::less<>> hosts_;
  // The map is swept of hosts whose allowance is full again when it grows to this size, so it
  // holds only the hosts of the last minute or so.
  std::size_t sweepAt_ = 1024;
};

}  // namespace glimmora
