// Counts the open TCP connections against the server's limit and can close them all at
// shutdown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
      : tracker_(std::exchange(other.tracker_, nullptr)), id_(other.id_) {}
  ConnectionSlot& operator=(ConnectionSlot&&) = delete;
  ~ConnectionSlot();

  std::uint64_t id() const { return id_; }
  // Who to close at shutdown.
  void track(std::weak_ptr<Closable> owner);

 private:
  friend class ConnectionTracker;
  ConnectionSlot(ConnectionTracker* tracker, std::uint64_t id) : tracker_(tracker), id_(id) {}

  ConnectionTracker* tracker_;
  std::uint64_t id_;
};

class ConnectionTracker {
 public:
  explicit ConnectionTracker(std::size_t maxConnections) : max_(maxConnections) {}

  // A slot with the next connection number; nothing when the limit is reached.
  std::optional<ConnectionSlot> tryOpen();

  std::size_t openCount() const;

  // Tells every open connection to close, politely or at once.
  void closeAll(bool now);
  // Waits until no connection is open, at most `limit`; true when none is.
  bool waitUntilAllClosed(std::chrono::milliseconds limit);

 private:
  friend class ConnectionSlot;
  void release(std::uint64_t id);
  void track(std::uint64_t id, std::weak_ptr<Closable> owner);

  std::size_t max_;
  mutable std::mutex mutex_;
  std::condition_variable allClosed_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::weak_ptr<Closable>> open_;
};

}  // namespace glimmora
