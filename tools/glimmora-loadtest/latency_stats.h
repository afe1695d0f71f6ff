// Round-trip samples and the figures drawn from them.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace glimmora::loadtest {

class LatencyStats {
 public:
  void add(std::chrono::nanoseconds sample) { samples_.push_back(sample.count()); }
  std::size_t count() const { return samples_.size(); }
  // The q-quantile (0.5 median, 0.99) in microseconds, nearest rank; 0 without samples.
  double quantileMicros(double q);

 private:
  std::vector<long long> samples_;
  bool sorted_ = false;
};

}  // namespace glimmora::loadtest
