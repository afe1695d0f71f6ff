// Player id to connection, seats and token, under one lock held only for the lookup.
#include "glimmora_server/player_directory.h"

#include "glimmora_server/resume_token.h"

namespace glimmora {

PlayerDirectory::LoginOutcome PlayerDirectory::login(
    const std::string& playerId, const std::shared_ptr<Connection>& connection,
    const std::optional<std::string>& presentedToken) {
  std::lock_guard lock(mutex_);
  auto [it, inserted] = players_.try_emplace(playerId);
  Entry& entry = it->second;
  if (!inserted) {
    std::shared_ptr<Connection> holder = entry.connection.lock();
    if (holder == connection) {
      return LoginOutcome{LoginResult::accepted, entry.resumeToken};
    }
    if (holder) {
      return LoginOutcome{LoginResult::alreadyConnected, {}};
    }
    if (!entry.rooms.empty() &&
        !(presentedToken && resumeTokensMatch(entry.resumeToken, *presentedToken))) {
      return LoginOutcome{LoginResult::tokenRequired, {}};
    }
  }
  entry.connection = connection;
  entry.resumeToken = newResumeToken();
  return LoginOutcome{LoginResult::accepted, entry.resumeToken};
}

void PlayerDirectory::release(const std::string& playerId, const Connection* connection) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it == players_.end()) {
    return;
  }
  std::shared_ptr<Connection> holder = it->second.connection.lock();
  if (!holder || holder.get() == connection) {
    it->second.connection.reset();
    dropIfUnused(it);
  }
}

void PlayerDirectory::seat(const std::string& playerId, const std::string& roomId) {
  std::lock_guard lock(mutex_);
  players_[playerId].rooms.insert(roomId);
}

void PlayerDirectory::unseat(const std::string& playerId, const std::string& roomId) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it != players_.end()) {
    it->second.rooms.erase(roomId);
    dropIfUnused(it);
  }
}

void PlayerDirectory::dropIfUnused(std::map<std::string, Entry, std::less<>>::iterator it) {
  if (it->second.rooms.empty() && it->second.connection.expired()) {
    players_.erase(it);
  }
}

}  // namespace glimmora
