// Times GET /health on a thread of its own while an attack runs, a fresh connection each time,
// so that what the attack does to the server's answers shows apart from the attack's own loop.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

#include "latency_stats.h"

namespace glimmora::loadtest {

class HealthProbe {
 public:
  // Starts probing at once, every `interval`.
  HealthProbe(boost::asio::ip::tcp::endpoint server, std::chrono::milliseconds interval);
  ~HealthProbe();
  HealthProbe(const HealthProbe&) = delete;
  HealthProbe& operator=(const HealthProbe&) = delete;

  // Stops probing; the figures are complete after this.
  void stop();
  LatencyStats& latencies() { return latencies_; }
  // Probes that got no "200" within their 5 s.
  std::size_t failures() const { return failures_; }

 private:
  void run();

  boost::asio::ip::tcp::endpoint server_;
  std::chrono::milliseconds interval_;
  std::atomic<bool> stopping_{false};
  LatencyStats latencies_;
  std::size_t failures_ = 0;
  std::thread thread_;
};

}  // namespace glimmora::loadtest
