// Player id to connection, seats and token, under one lock held only for the lookup.
#include "glimmora_server/player_directory.h"

#include "glimmora_server/resume_token.h"

namespace glimmora {

PlayerDirectory::LoginOutcome PlayerDirectory::login(
    const std::string& playerId, const std::shared_ptr<Connection>& connection,
    const std::optional<std::string>& presentedToken) {
  // Hashed outside the lock; a hash is compared with a hash, in constant time.
  std::string presentedHash = presentedToken ? resumeTokenHash(*presentedToken) : std::string();
  // Made before the outcome is known, which keeps the work outside the lock; a refused login
  // simply discards it.
  std::string token = newResumeToken();
  std::string hash = resumeTokenHash(token);
  std::lock_guard lock(mutex_);
  auto [it, inserted] = players_.try_emplace(playerId);
  Entry& entry = it->second;
  if (!inserted) {
    std::shared_ptr<Connection> holder = entry.connection.lock();
    // A repeated login on the same connection gets no new token, and the stored hash stays, so the
    // token issued earlier remains valid.
    if (holder == connection) {
      return LoginOutcome{LoginResult::accepted, {}, {}};
    }
    // A live holder keeps the id even against a correct token.
    if (holder) {
      return LoginOutcome{LoginResult::alreadyConnected, {}, {}};
    }
    // The token is asked for only while the id has seats to protect; an entry left without rooms
    // by an expired connection can be taken over without one.
    if (!entry.rooms.empty() &&
        !(presentedToken && resumeTokensMatch(entry.tokenHash, presentedHash))) {
      return LoginOutcome{LoginResult::tokenRequired, {}, {}};
    }
  }
  entry.connection = connection;
  // Replacing the hash retires the previous token: each takeover needs the one issued by the
  // latest login. Only the hash is kept; the token itself leaves with the outcome.
  entry.tokenHash = std::move(hash);
  return LoginOutcome{LoginResult::accepted, std::move(token),
                      std::vector<std::string>(entry.rooms.begin(), entry.rooms.end())};
}

void PlayerDirectory::release(const std::string& playerId, const Connection* connection) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it == players_.end()) {
    return;
  }
  std::shared_ptr<Connection> holder = it->second.connection.lock();
  // A late release from an old connection must not detach a newer holder. An already expired
  // holder counts as released.
  if (!holder || holder.get() == connection) {
    // Reset first, since dropIfUnused() keeps an entry whose connection is still alive.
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
    // For a disconnected player, losing the last seat also drops the entry and its token hash.
    it->second.rooms.erase(roomId);
    dropIfUnused(it);
  }
}

void PlayerDirectory::restoreSeat(const std::string& playerId, const std::string& roomId,
                                  const std::string& tokenHash) {
  std::lock_guard lock(mutex_);
  // A newly created entry has seats but no connection, so the player's next login must present the
  // token matching this hash.
  Entry& entry = players_[playerId];
  entry.rooms.insert(roomId);
  entry.tokenHash = tokenHash;
}

std::string PlayerDirectory::tokenHash(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  return it == players_.end() ? std::string() : it->second.tokenHash;
}

// The caller holds mutex_ and must not use `it` afterwards, as the entry may be gone.
void PlayerDirectory::dropIfUnused(std::map<std::string, Entry, std::less<>>::iterator it) {
  if (it->second.rooms.empty() && it->second.connection.expired()) {
    players_.erase(it);
  }
}

}  // namespace glimmora
