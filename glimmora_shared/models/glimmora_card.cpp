// JSON, text form and hash of a development card.
#include "glimmora_shared/models/glimmora_card.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

// Writes a card as JSON, reads it back, and gives its text and hash. A card with the hidden id
// takes a short path both ways: writing stops after id and tier, and reading stops there too and
// lets hidden() fill in the rest.
Json GlimmoraCard::toJson() const {
  Json json = objectWithRoom(isHidden() ? 2 : 5);
  json["id"] = id_;
  json["tier"] = tier_;
  if (isHidden()) {
    return json;
  }
  json["points"] = points_;
  json["bonusGem"] = std::string(gemName(bonusGem_));
  json["cost"] = cost_.toJson();
  return json;
}

GlimmoraCard GlimmoraCard::fromJson(const Json& json) {
  asObject(json, "card");
  std::string id = readString(json, "id");
  int tier = readInt(json, "tier");
  // Tested before the other members are read, because the short form written by toJson has no
  // points, bonusGem or cost.
  if (id == kHiddenCardId) {
    return hidden(tier);
  }
  int points = readInt(json, "points");
  const Json* bonus = optionalMember(json, "bonusGem");
  // A missing bonus is looked up as "null" and a non-string one as its JSON text, so the number 7
  // becomes "7". Neither is a gem name, so gemFromName throws with the value in its message.
  Gem bonusGem = gemFromName(bonus == nullptr     ? std::string("null")
                             : bonus->is_string() ? bonus->get<std::string>()
                                                  : bonus->dump());
  GemCounts cost = GemCounts::fromJson(requireMember(json, "cost"));
  return GlimmoraCard(std::move(id), tier, points, bonusGem, cost);
}

std::string GlimmoraCard::toString() const {
  return "GlimmoraCard(id: " + id_ + ", tier: " + std::to_string(tier_) +
         ", points: " + std::to_string(points_) + ", bonusGem: " + glimmora::toString(bonusGem_) +
         ", cost: " + cost_.toString() + ")";
}

std::ostream& operator<<(std::ostream& out, const GlimmoraCard& card) {
  return out << card.toString();
}

}  // namespace glimmora

std::size_t std::hash<glimmora::GlimmoraCard>::operator()(
    const glimmora::GlimmoraCard& card) const {
  using glimmora::hashCombine;
  std::size_t seed = 0xC4D0;  // the kind of record
  seed = hashCombine(seed, std::hash<std::string>{}(card.id()));
  seed = hashCombine(seed, std::hash<int>{}(card.tier()));
  seed = hashCombine(seed, std::hash<int>{}(card.points()));
  seed = hashCombine(seed, glimmora::gemIndex(card.bonusGem()));
  // The cost hash ignores the order of the gems, as GemCounts equality does, so equal cards hash
  // alike.
  return hashCombine(seed, card.cost().hash());
}
