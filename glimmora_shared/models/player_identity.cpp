// JSON, text form and hash of a seat's identity.
#include "glimmora_shared/models/player_identity.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

// Converts a seat's identity to JSON, text and hash, and builds one from JSON. Writing puts out
// four members, isBot included, while reading accepts an object without isBot.
Json PlayerIdentity::toJson() const {
  Json json = Json::object();
  json["uuid"] = uuid_;
  json["name"] = name_;
  json["avatarId"] = avatarId_;
  json["isBot"] = isBot_;
  return json;
}

PlayerIdentity PlayerIdentity::fromJson(const Json& json) {
  asObject(json, "player identity");
  std::string uuid = readString(json, "uuid");
  std::string name = readString(json, "name");
  std::string avatarId = readString(json, "avatarId");
  // An object without isBot is read as a human player, which agrees with the constructor's default
  // of false.
  const Json* isBot = optionalMember(json, "isBot");
  // The null test has to come first, since asBool is given the dereferenced pointer. A member that
  // is found goes through asBool instead of being taken as false.
  return PlayerIdentity(std::move(uuid), std::move(name), std::move(avatarId),
                        isBot != nullptr && asBool(*isBot, "isBot"));
}

std::string PlayerIdentity::toString() const {
  return "PlayerIdentity(uuid: " + uuid_ + ", name: " + name_ + ", avatarId: " + avatarId_ +
         ", isBot: " + (isBot_ ? "true" : "false") + ")";
}

std::ostream& operator<<(std::ostream& out, const PlayerIdentity& identity) {
  return out << identity.toString();
}

}  // namespace glimmora

std::size_t std::hash<glimmora::PlayerIdentity>::operator()(
    const glimmora::PlayerIdentity& identity) const {
  using glimmora::hashCombine;
  std::size_t seed = 0x1DE7;  // the kind of record
  seed = hashCombine(seed, std::hash<std::string>{}(identity.uuid()));
  seed = hashCombine(seed, std::hash<std::string>{}(identity.name()));
  seed = hashCombine(seed, std::hash<std::string>{}(identity.avatarId()));
  // All four members that equality compares go into the hash, so a field added to the class
  // belongs here as well.
  return hashCombine(seed, std::hash<bool>{}(identity.isBot()));
}
