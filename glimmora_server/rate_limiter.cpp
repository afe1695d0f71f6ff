// Token bucket refilled by elapsed time.
#include "glimmora_server/rate_limiter.h"

#include <algorithm>

namespace glimmora {

bool RateLimiter::allow(Clock::time_point now) {
  if (now > last_) {
    std::chrono::duration<double> elapsed = now - last_;
    tokens_ = std::min(burst_, tokens_ + elapsed.count() * perSecond_);
    last_ = now;
  }
  if (tokens_ < 1.0) {
    return false;
  }
  tokens_ -= 1.0;
  return true;
}

}  // namespace glimmora
