// Player id to connection, under one lock held only for the lookup.
#include "glimmora_server/player_directory.h"

namespace glimmora {

bool PlayerDirectory::claim(const std::string& playerId,
                            const std::shared_ptr<Connection>& connection) {
  std::lock_guard lock(mutex_);
  auto [it, inserted] = players_.try_emplace(playerId, connection);
  if (inserted) {
    return true;
  }
  std::shared_ptr<Connection> holder = it->second.lock();
  if (holder && holder != connection) {
    return false;
  }
  it->second = connection;
  return true;
}

void PlayerDirectory::release(const std::string& playerId, const Connection* connection) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it == players_.end()) {
    return;
  }
  std::shared_ptr<Connection> holder = it->second.lock();
  if (!holder || holder.get() == connection) {
    players_.erase(it);
  }
}

}  // namespace glimmora
