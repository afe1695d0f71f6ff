// The rooms of the server by id, under a lock held only to find, add or remove one; and how
// many room objects are still alive, so that shutdown can wait for the last one to go.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "glimmora_server/connection.h"
#include "glimmora_server/protocol.h"

namespace glimmora {

class Room;
struct RoomRecord;
struct ServerContext;

class RoomRegistry {
 public:
  RoomRegistry(std::size_t maxRooms, std::size_t maxRoomsPerHost)
      : max_(maxRooms), maxPerHost_(maxRoomsPerHost) {}

  enum class Refusal { none, full, hostFull, stopping };
  struct Created {
    std::shared_ptr<Room> room;
    Refusal refusal = Refusal::none;
  };
  // A new room under a fresh id with the creator in the host's seat, counted under `host`
  // (see hostKey) until it is removed; no room when the server holds its maximum of rooms or
  // the host its maximum of open rooms, or the server is stopping.
  Created create(ServerContext& context, int turnSeconds, std::shared_ptr<Connection> creator,
                 const LoginRequest& player, const std::string& host);
  // nullptr when there is no such room, or the server is stopping.
  std::shared_ptr<Room> find(const std::string& id) const;
  // A game read back from the data file, under its own id; nullptr when the server holds its
  // maximum of rooms, is stopping, or has a room of that id.
  std::shared_ptr<Room> restore(ServerContext& context, const RoomRecord& record);
  void remove(const std::string& id);
  std::size_t size() const;

  // From now on no room is created or found. Returns what the registry held, and empties it.
  std::vector<std::shared_ptr<Room>> stopAndTakeAll();
  bool stopping() const;

  // Room objects alive, in the registry or not; each room reports its own end.
  std::size_t liveRooms() const;
  void roomDestroyed();
  // Waits until no room object is alive, at most `limit`; true when none is.
  bool waitUntilNoRooms(std::chrono::milliseconds limit);

 private:
  std::size_t max_;
  std::size_t maxPerHost_;
  mutable std::mutex mutex_;
  std::condition_variable noRooms_;
  bool stopping_ = false;
  std::size_t live_ = 0;
  std::map<std::string, std::shared_ptr<Room>, std::less<>> rooms_;
  // The host each created room is counted under, and how many open rooms each host has: an
  // entry only while it has one.
  std::map<std::string, std::string, std::less<>> hostOf_;
  std::map<std::string, std::size_t, std::less<>> openByHost_;
};

}  // namespace glimmora
