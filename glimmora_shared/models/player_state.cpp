// PlayerState construction, copyWith, JSON and text forms.
#include "glimmora_shared/models/player_state.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

namespace {

// ", reservedFromPile: [a, b]", or nothing for an empty list, as the JSON form leaves it out.
std::string pileText(const SharedList<std::string>& ids) {
  if (ids.empty()) {
    return "";
  }
  std::string text = ", reservedFromPile: [";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    text += (i == 0 ? "" : ", ") + ids[i];
  }
  return text + "]";
}

}  // namespace

// Starts a player with no gems, bonuses, cards or nobles and a score of 0. The list of ids
// reserved from a pile is not passed, so the constructor's default applies.
PlayerState PlayerState::fresh(std::string playerId) {
  return PlayerState(std::move(playerId), {}, {}, {}, {}, {}, 0);
}

// Takes each member from changes where it is set and from this player otherwise, leaving this
// player as it is. Because changes is a by-value parameter, its string and lists can be moved out.
// An optional that holds an empty list counts as set and so empties the member. Members are
// replaced independently: new reservedCards leave reservedFromPile as it was unless that is given
// too.
PlayerState PlayerState::copyWith(Changes changes) const {
  return PlayerState(
      changes.playerId ? std::move(*changes.playerId) : playerId_, changes.gems.value_or(gems_),
      changes.bonuses.value_or(bonuses_),
      changes.reservedCards ? std::move(*changes.reservedCards) : reservedCards_,
      changes.purchasedCards ? std::move(*changes.purchasedCards) : purchasedCards_,
      changes.nobles ? std::move(*changes.nobles) : nobles_, changes.score.value_or(score_),
      changes.reservedFromPile ? std::move(*changes.reservedFromPile) : reservedFromPile_);
}

// Searches the list of ids alone and does not look at reservedCards, so the answer is only as
// current as that list.
bool PlayerState::reservedFromPile(std::string_view cardId) const {
  return reservedFromPile_.findIndex([&](const std::string& id) { return id == cardId; })
      .has_value();
}

Json PlayerState::toJson() const {
  Json json = Json::object();
  json["playerId"] = playerId_;
  json["gems"] = gems_.toJson();
  json["bonuses"] = bonuses_.toJson();
  json["reservedCards"] = listToJson(reservedCards_);
  // Left out when empty; fromJson turns the missing member back into an empty list, so nothing is
  // lost on the way.
  if (!reservedFromPile_.empty()) {
    Json ids = Json::array();
    for (const std::string& id : reservedFromPile_) {
      ids.push_back(id);
    }
    json["reservedFromPile"] = std::move(ids);
  }
  json["purchasedCards"] = listToJson(purchasedCards_);
  json["nobles"] = listToJson(nobles_);
  json["score"] = score_;
  return json;
}

PlayerState PlayerState::fromJson(const Json& json) {
  asObject(json, "player state");
  std::string playerId = readString(json, "playerId");
  GemCounts gems = GemCounts::fromJson(requireMember(json, "gems"));
  GemCounts bonuses = GemCounts::fromJson(requireMember(json, "bonuses"));
  auto reserved = listFromJson<GlimmoraCard>(requireMember(json, "reservedCards"), "reservedCards");
  auto purchased =
      listFromJson<GlimmoraCard>(requireMember(json, "purchasedCards"), "purchasedCards");
  auto nobles = listFromJson<Noble>(requireMember(json, "nobles"), "nobles");
  int score = readInt(json, "score");
  // Stays empty when the member is absent. When it is present it must pass asArray, and its
  // elements must pass asString.
  std::vector<std::string> fromPile;
  if (const Json* ids = optionalMember(json, "reservedFromPile")) {
    asArray(*ids, "reservedFromPile");
    for (const Json& id : *ids) {
      fromPile.push_back(asString(id, "reservedFromPile"));
    }
  }
  // The values are taken as read: score is not recomputed from the cards and nobles, and the pile
  // ids are not matched against reservedCards.
  return PlayerState(std::move(playerId), gems, bonuses, std::move(reserved), std::move(purchased),
                     std::move(nobles), score, SharedList<std::string>(std::move(fromPile)));
}

std::string PlayerState::toString() const {
  // pileText brings its own leading comma, so it is joined directly to the score. With ids a and b
  // and score 3 the text ends in "score: 3, reservedFromPile: [a, b])", and with no ids in "score:
  // 3)".
  return "PlayerState(playerId: " + playerId_ + ", gems: " + gems_.toString() +
         ", bonuses: " + bonuses_.toString() + ", reservedCards: " + reservedCards_.toString() +
         ", purchasedCards: " + purchasedCards_.toString() + ", nobles: " + nobles_.toString() +
         ", score: " + std::to_string(score_) + pileText(reservedFromPile_) + ")";
}

std::ostream& operator<<(std::ostream& out, const PlayerState& player) {
  return out << player.toString();
}

}  // namespace glimmora

std::size_t std::hash<glimmora::PlayerState>::operator()(
    const glimmora::PlayerState& player) const {
  using glimmora::hashCombine;
  // The members are mixed in one after the other, starting from a value that differs from those of
  // the other records.
  std::size_t seed = 0x91A7E5;  // the kind of record
  seed = hashCombine(seed, std::hash<std::string>{}(player.playerId()));
  // Gem counts hash without regard to insertion order, so players whose gems were gained in a
  // different order can still hash alike.
  seed = hashCombine(seed, player.gems().hash());
  seed = hashCombine(seed, player.bonuses().hash());
  seed = hashCombine(seed, player.reservedCards().hash());
  seed = hashCombine(seed, player.purchasedCards().hash());
  seed = hashCombine(seed, player.nobles().hash());
  seed = hashCombine(seed, std::hash<int>{}(player.score()));
  // The list's hash is mixed in even when it is empty, unlike the JSON and text forms, which drop
  // an empty list.
  return hashCombine(seed, player.reservedFromPile().hash());
}
