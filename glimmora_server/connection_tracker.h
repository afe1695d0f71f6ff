// Counts the open TCP connections against the server's limit and each host's, and can close
// them all at shutdown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace glimmora {

// A connection that can be told to close (from any thread) when the server stops: politely
// first, then at once for whoever has not finished by the deadline.
class Closable {
 public:
  virtual ~Closable() = default;
  virtual void shutdown() = 0;
  virtual void abort() = 0;
};

class ConnectionTracker;

// One open connection's place in the count; released when destroyed. Moves from the HTTP
// session to the WebSocket session on upgrade.
class ConnectionSlot {
 public:
  ConnectionSlot(ConnectionSlot&& other) noexcept
      : tracker_(std::exchange(other.tracker_, nullptr)),
        id_(other.id_),
        host_(std::move(other.host_)) {}
  ConnectionSlot& operator=(ConnectionSlot&&) = delete;
  ~ConnectionSlot();

  std::uint64_t id() const { return id_; }
  // The host the connection came from, as counted against the per-host limit.
  const std::string& host() const { return host_; }
  // Who to close at shutdown.
  void track(std::weak_ptr<Closable> owner);

 private:
  friend class ConnectionTracker;
  ConnectionSlot(ConnectionTracker* tracker, std::uint64_t id, std::string host)
      : tracker_(tracker), id_(id), host_(std::move(host)) {}

  ConnectionTracker* tracker_;
  std::uint64_t id_;
  std::string host_;
};

class ConnectionTracker {
 public:
  ConnectionTracker(std::size_t maxConnections, std::size_t maxPerHost)
      : max_(maxConnections), maxPerHost_(maxPerHost) {}

  enum class Refusal { serverFull, hostFull };
  struct Opened {
    std::optional<ConnectionSlot> slot;
    // Why there is no slot.
    Refusal refusal = Refusal::serverFull;
  };
  // A slot with the next connection number, unless the server's or the host's limit is
  // reached. `host` is the key hostKey() gives the peer's address.
  Opened tryOpen(const std::string& host);

  std::size_t openCount() const;

  // Tells every open connection to close, politely or at once.
  void closeAll(bool now);
  // Waits until no connection is open, at most `limit`; true when none is.
  bool waitUntilAllClosed(std::chrono::milliseconds limit);

 private:
  friend class ConnectionSlot;
  void release(std::uint64_t id, const std::string& host);
  void track(std::uint64_t id, std::weak_ptr<Closable> owner);

  std::size_t max_;
  std::size_t maxPerHost_;
  mutable std::mutex mutex_;
  std::condition_variable allClosed_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::weak_ptr<Closable>> open_;
  // Open connections per host; hosts with none are not kept.
  std::map<std::string, std::size_t, std::less<>> perHost_;
};

}  // namespace glimmora
