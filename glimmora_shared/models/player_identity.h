// Who sits in a seat: id, display name, avatar key and whether a bot plays it.
#pragma once

#include <ostream>
#include <string>

#include "glimmora_shared/util/json.h"

namespace glimmora {

// Keeps the uuid, name, avatar id and bot flag of one seat, set at construction and read through
// const accessors. Two identities are equal when all four members match, so the same uuid under
// another name compares as different. Code that looks for a player by id should compare uuid()
// instead of whole objects.
class PlayerIdentity {
 public:
  PlayerIdentity(std::string uuid, std::string name, std::string avatarId, bool isBot = false)
      : uuid_(std::move(uuid)),
        name_(std::move(name)),
        avatarId_(std::move(avatarId)),
        isBot_(isBot) {}

  const std::string& uuid() const { return uuid_; }
  const std::string& name() const { return name_; }
  const std::string& avatarId() const { return avatarId_; }
  bool isBot() const { return isBot_; }

  Json toJson() const;
  static PlayerIdentity fromJson(const Json& json);
  std::string toString() const;

  bool operator==(const PlayerIdentity& other) const = default;

 private:
  std::string uuid_;
  std::string name_;
  std::string avatarId_;
  bool isBot_;
};

std::ostream& operator<<(std::ostream& out, const PlayerIdentity& identity);

}  // namespace glimmora

template <>
struct std::hash<glimmora::PlayerIdentity> {
  std::size_t operator()(const glimmora::PlayerIdentity& identity) const;
};
