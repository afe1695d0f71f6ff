// Room lookup and creation with unique random ids.
#include "glimmora_server/room_registry.h"

#include "glimmora_server/room.h"
#include "glimmora_server/room_id.h"

namespace glimmora {

RoomRegistry::Created RoomRegistry::create(ServerContext& context, int turnSeconds,
                                           std::shared_ptr<Connection> creator,
                                           const LoginRequest& player, const std::string& host) {
  // Declared outside the lock: should anything below throw, the room reports its end to this
  // registry only after the lock is released.
  std::shared_ptr<Room> room;
  std::lock_guard lock(mutex_);
  if (stopping_) {
    return Created{nullptr, Refusal::stopping};
  }
  if (rooms_.size() >= max_) {
    return Created{nullptr, Refusal::full};
  }
  auto open = openByHost_.find(host);
  if (open != openByHost_.end() && open->second >= maxPerHost_) {
    return Created{nullptr, Refusal::hostFull};
  }
  std::string id = newRoomId();
  while (rooms_.count(id) != 0) {
    id = newRoomId();
  }
  // Built with the host seated before anyone can find it, so no guest can take seat 0.
  room = std::make_shared<Room>(context, id, turnSeconds, std::move(creator), player);
  // Counted only after the constructor has succeeded: one that throws runs no destructor, so
  // nothing would count the room off again.
  ++live_;
  rooms_.emplace(id, room);
  hostOf_.emplace(id, host);
  ++openByHost_[host];
  return Created{room, Refusal::none};
}

// A restored room is entered in neither hostOf_ nor openByHost_, so it counts towards the server's
// limit but towards no host's. Null means the server is stopping or full, or the id is taken.
std::shared_ptr<Room> RoomRegistry::restore(ServerContext& context, const RoomRecord& record) {
  std::shared_ptr<Room> room;
  std::lock_guard lock(mutex_);
  if (stopping_ || rooms_.size() >= max_ || rooms_.count(record.roomId) != 0) {
    return nullptr;
  }
  room = std::make_shared<Room>(context, record);
  ++live_;
  rooms_.emplace(record.roomId, room);
  return room;
}

std::shared_ptr<Room> RoomRegistry::find(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = rooms_.find(id);
  return stopping_ || it == rooms_.end() ? nullptr : it->second;
}

void RoomRegistry::remove(const std::string& id) {
  std::shared_ptr<Room> removed;
  {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(id);
    if (it == rooms_.end()) {
      return;
    }
    removed = std::move(it->second);
    rooms_.erase(it);
    // A restored room has no entry here. A host whose count falls to 0 is erased, so the map holds
    // only hosts with open rooms.
    if (auto host = hostOf_.find(id); host != hostOf_.end()) {
      auto open = openByHost_.find(host->second);
      if (open != openByHost_.end() && --open->second == 0) {
        openByHost_.erase(open);
      }
      hostOf_.erase(host);
    }
  }
  // The room is released outside the lock: its destructor reports to this registry.
}

std::size_t RoomRegistry::size() const {
  std::lock_guard lock(mutex_);
  return rooms_.size();
}

// Stopping and taking happen under one lock, so no room can be created or restored in between.
// live_ is left alone: it falls as the rooms are destroyed, which the caller allows by letting go
// of the returned pointers.
std::vector<std::shared_ptr<Room>> RoomRegistry::stopAndTakeAll() {
  std::vector<std::shared_ptr<Room>> all;
  std::lock_guard lock(mutex_);
  stopping_ = true;
  for (auto& [id, room] : rooms_) {
    all.push_back(std::move(room));
  }
  rooms_.clear();
  hostOf_.clear();
  openByHost_.clear();
  return all;
}

bool RoomRegistry::stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

// Can exceed size(): a room already removed still counts while a shared pointer keeps it alive.
std::size_t RoomRegistry::liveRooms() const {
  std::lock_guard lock(mutex_);
  return live_;
}

void RoomRegistry::roomDestroyed() {
  std::lock_guard lock(mutex_);
  if (--live_ == 0) {
    noRooms_.notify_all();
  }
}

// The wait releases the mutex, which roomDestroyed() needs to bring live_ down. A room pointer
// still held by the caller makes it last the whole limit and return false.
bool RoomRegistry::waitUntilNoRooms(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return noRooms_.wait_for(lock, limit, [this] { return live_ == 0; });
}

}  // namespace glimmora
