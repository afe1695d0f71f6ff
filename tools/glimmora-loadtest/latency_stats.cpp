// Nearest-rank quantiles.
#include "latency_stats.h"

#include <algorithm>
#include <cmath>

namespace glimmora::loadtest {

// Sorts the nanosecond samples and picks one by rank: for q 0.5 and five samples, ceil(2.5) gives
// rank 3, index 2, then divides into microseconds.
double LatencyStats::quantileMicros(double q) {
  if (samples_.empty()) {
    return 0;
  }
  if (!sorted_) {
    std::sort(samples_.begin(), samples_.end());
    sorted_ = true;
  }
  auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples_.size())));
  std::size_t index = rank == 0 ? 0 : std::min(rank - 1, samples_.size() - 1);
  return static_cast<double>(samples_[index]) / 1000.0;
}

}  // namespace glimmora::loadtest
