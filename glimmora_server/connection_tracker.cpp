// The open-connection count and the shutdown list.
#include "glimmora_server/connection_tracker.h"

#include <vector>

namespace glimmora {

ConnectionSlot::~ConnectionSlot() {
  // Moving a slot nulls the tracker of the one moved from, so a connection's place is given back
  // once, by the slot that holds it last.
  if (tracker_ != nullptr) {
    tracker_->release(id_, host_);
  }
}

void ConnectionSlot::track(std::weak_ptr<Closable> owner) {
  if (tracker_ != nullptr) {
    tracker_->track(id_, std::move(owner));
  }
}

// Both limits are tested and the place taken under one lock, so two connections arriving together
// cannot both get the last place.
ConnectionTracker::Opened ConnectionTracker::tryOpen(const std::string& host) {
  std::lock_guard lock(mutex_);
  if (open_.size() >= max_) {
    return Opened{std::nullopt, Refusal::serverFull};
  }
  auto counted = perHost_.find(host);
  if (counted != perHost_.end() && counted->second >= maxPerHost_) {
    return Opened{std::nullopt, Refusal::hostFull};
  }
  std::uint64_t id = nextId_++;
  // The place counts from here on, but closeAll passes over it until track() names an owner.
  open_.emplace(id, std::weak_ptr<Closable>());
  ++perHost_[host];
  // The refusal is filler here; it has meaning when the slot is empty.
  return Opened{ConnectionSlot(this, id, host), Refusal::serverFull};
}

std::size_t ConnectionTracker::openCount() const {
  std::lock_guard lock(mutex_);
  return open_.size();
}

void ConnectionTracker::track(std::uint64_t id, std::weak_ptr<Closable> owner) {
  std::lock_guard lock(mutex_);
  if (auto it = open_.find(id); it != open_.end()) {
    it->second = std::move(owner);
  }
}

void ConnectionTracker::release(std::uint64_t id, const std::string& host) {
  std::lock_guard lock(mutex_);
  open_.erase(id);
  if (auto counted = perHost_.find(host); counted != perHost_.end() && --counted->second == 0) {
    perHost_.erase(counted);
  }
  if (open_.empty()) {
    allClosed_.notify_all();
  }
}

void ConnectionTracker::closeAll(bool now) {
  // Collected first: a connection's shutdown must not run under this lock.
  std::vector<std::shared_ptr<Closable>> owners;
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, owner] : open_) {
      if (auto alive = owner.lock()) {
        owners.push_back(std::move(alive));
      }
    }
  }
  // A shutdown that destroys its slot calls release(), which takes this non-recursive mutex; under
  // the lock above that would deadlock.
  for (auto& owner : owners) {
    if (now) {
      owner->abort();
    } else {
      owner->shutdown();
    }
  }
}

bool ConnectionTracker::waitUntilAllClosed(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Returns at once when nothing is open; at the time limit the result is still the emptiness
  // test.
  return allClosed_.wait_for(lock, limit, [this] { return open_.empty(); });
}

}  // namespace glimmora
