// One token bucket per host, swept when the map grows.
#include "glimmora_server/room_quota.h"

#include <algorithm>

namespace glimmora {

namespace {

constexpr std::chrono::minutes kRefill{1};

}  // namespace

bool RoomQuota::allow(const std::string& host, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (hosts_.size() >= sweepAt_) {
    // A host unseen for a whole minute has its full allowance again: it needs no entry.
    std::erase_if(hosts_,
                  [&](const auto& entry) { return now - entry.second.lastUsed >= kRefill; });
    sweepAt_ = std::max<std::size_t>(1024, 2 * hosts_.size());
  }
  auto perSecond = static_cast<double>(perMinute_) / 60.0;
  auto [it, inserted] = hosts_.try_emplace(
      host, Allowance{RateLimiter(static_cast<double>(perMinute_), perSecond, now), now});
  it->second.lastUsed = now;
  return it->second.bucket.allow(now);
}

}  // namespace glimmora
