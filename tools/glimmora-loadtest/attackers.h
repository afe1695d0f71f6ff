// Hostile clients for the robustness run: each connection picks one kind of abuse and keeps at it
// until the server closes it (then a new one takes its place) or the time is up.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace glimmora::loadtest {

struct AttackStats {
  std::size_t connections = 0;
  std::size_t frames = 0;
  std::size_t bytes = 0;
  // Error messages the server answered with.
  std::size_t refusals = 0;
  // "{kind}: {how it ended}" to count.
  std::map<std::string, std::size_t> endings;
};

class Attackers {
 public:
  Attackers(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server,
            std::size_t connections, std::chrono::seconds duration, std::uint64_t seed);
  void start();
  const AttackStats& stats() const { return stats_; }
  // The time is up and every attacker's connection has ended.
  bool finished() const { return open_ == 0 && over(); }

 private:
  friend class Attacker;
  friend class RawAttacker;
  bool over() const { return std::chrono::steady_clock::now() >= end_; }
  void launch();
  void ended(const std::string& kind, const std::string& how);

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::endpoint server_;
  std::size_t connections_;
  std::chrono::steady_clock::time_point end_;
  std::chrono::seconds duration_;
  std::mt19937_64 random_;
  std::size_t open_ = 0;
  AttackStats stats_;
};

}  // namespace glimmora::loadtest
