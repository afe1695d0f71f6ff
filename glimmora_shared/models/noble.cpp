// JSON, text form and hash of a noble.
#include "glimmora_shared/models/noble.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

// Writes a noble as an object with id, points and requirements, and reads the same three members
// back through the shared JSON helpers. The hash covers those members too, which are the ones
// equality compares.
Json Noble::toJson() const {
  Json json = Json::object();
  json["id"] = id_;
  json["points"] = points_;
  json["requirements"] = requirements_.toJson();
  return json;
}

Noble Noble::fromJson(const Json& json) {
  asObject(json, "noble");
  std::string id = readString(json, "id");
  int points = readInt(json, "points");
  GemCounts requirements = GemCounts::fromJson(requireMember(json, "requirements"));
  return Noble(std::move(id), points, requirements);
}

std::string Noble::toString() const {
  return "Noble(id: " + id_ + ", points: " + std::to_string(points_) +
         ", requirements: " + requirements_.toString() + ")";
}

std::ostream& operator<<(std::ostream& out, const Noble& noble) {
  return out << noble.toString();
}

}  // namespace glimmora

std::size_t std::hash<glimmora::Noble>::operator()(const glimmora::Noble& noble) const {
  using glimmora::hashCombine;
  // A start value of its own per kind of record keeps a noble's hash sequence apart from that of a
  // card with similar members.
  std::size_t seed = 0x90B1E;  // the kind of record
  seed = hashCombine(seed, std::hash<std::string>{}(noble.id()));
  seed = hashCombine(seed, std::hash<int>{}(noble.points()));
  // Two nobles whose requirements list the same gems in a different order are equal, and this hash
  // ignores that order as well.
  return hashCombine(seed, noble.requirements().hash());
}
