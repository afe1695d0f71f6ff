// The rooms of the server by id, under a lock held only to find, add or remove one.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "glimmora_server/connection.h"
#include "glimmora_server/protocol.h"

namespace glimmora {

class Room;
struct ServerContext;

class RoomRegistry {
 public:
  explicit RoomRegistry(std::size_t maxRooms) : max_(maxRooms) {}

  // A new room under a fresh id with the creator in the host's seat; nullptr when the server
  // holds its maximum of rooms.
  std::shared_ptr<Room> create(ServerContext& context, int turnSeconds,
                               std::shared_ptr<Connection> creator, const LoginRequest& player);
  std::shared_ptr<Room> find(const std::string& id) const;
  void remove(const std::string& id);
  std::size_t size() const;
  // Empties the registry and returns what it held (shutdown).
  std::vector<std::shared_ptr<Room>> takeAll();

 private:
  std::size_t max_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Room>, std::less<>> rooms_;
};

}  // namespace glimmora
