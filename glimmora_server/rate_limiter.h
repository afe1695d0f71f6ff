// A token bucket: how many messages a connection may send in a burst and per second.
#pragma once

#include <chrono>

namespace glimmora {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double burst, double perSecond, Clock::time_point start = Clock::now())
      : burst_(burst), perSecond_(perSecond), tokens_(burst), last_(start) {}

  // Takes one token; false when the bucket is empty.
  bool allow(Clock::time_point now = Clock::now());

 private:
  double burst_;
  double perSecond_;
  double tokens_;
  Clock::time_point last_;
};

}  // namespace glimmora
