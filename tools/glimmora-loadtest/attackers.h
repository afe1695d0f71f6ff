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
  // Rooms the room hoarders created, and creations refused.
  std::size_t roomsCreated = 0;
  std::size_t roomsRefused = 0;
  // Games started by a pair of attackers and left at once.
  std::size_t gamesAbandoned = 0;
  // Logins with a dropped lobby player's id, without its token, that got the seat or not.
  std::size_t idsTaken = 0;
  std::size_t idsRefused = 0;
  // "{kind}: {how it ended}" to count.
  std::map<std::string, std::size_t> endings;
};

class Attackers {
 public:
  // The attackers connect from `source` (another loopback address than the players', so that
  // the server counts them as one host of their own).
  Attackers(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server,
            boost::asio::ip::address source, std::size_t connections, std::chrono::seconds duration,
            std::uint64_t seed);
  void start();
  const AttackStats& stats() const { return stats_; }
  AttackStats& stats() { return stats_; }
  // The time is up and every attacker's connection has ended.
  bool finished() const { return open_ == 0 && over(); }

  // For the attacks themselves.
  boost::asio::io_context& io() { return io_; }
  const boost::asio::ip::tcp::endpoint& server() const { return server_; }
  const boost::asio::ip::address& source() const { return source_; }
  std::chrono::steady_clock::time_point end() const { return end_; }
  bool over() const { return std::chrono::steady_clock::now() >= end_; }
  void countFrame(std::size_t bytes);
  // A player id no attacker has used in this run.
  std::string freshId(const std::string& prefix);
  // An attack has ended (`kind`: what it was; `how`: how it ended); another takes its place
  // until the time is up.
  void ended(const std::string& kind, const std::string& how);

 private:
  friend class Attacker;
  friend class RawAttacker;
  void launch();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::endpoint server_;
  boost::asio::ip::address source_;
  std::size_t nextId_ = 0;
  std::size_t connections_;
  std::chrono::steady_clock::time_point end_;
  std::chrono::seconds duration_;
  std::mt19937_64 random_;
  std::size_t open_ = 0;
  AttackStats stats_;
};

}  // namespace glimmora::loadtest
