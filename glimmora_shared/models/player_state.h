// One player's share of a game snapshot: tokens, bonuses, cards, nobles and score.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/shared_list.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class PlayerState {
 public:
  struct Changes {
    std::optional<std::string> playerId = std::nullopt;
    std::optional<GemCounts> gems = std::nullopt;
    std::optional<GemCounts> bonuses = std::nullopt;
    std::optional<SharedList<GlimmoraCard>> reservedCards = std::nullopt;
    std::optional<SharedList<GlimmoraCard>> purchasedCards = std::nullopt;
    std::optional<SharedList<Noble>> nobles = std::nullopt;
    std::optional<int> score = std::nullopt;
    std::optional<SharedList<std::string>> reservedFromPile = std::nullopt;
  };

  PlayerState(std::string playerId, GemCounts gems, GemCounts bonuses,
              SharedList<GlimmoraCard> reservedCards, SharedList<GlimmoraCard> purchasedCards,
              SharedList<Noble> nobles, int score, SharedList<std::string> reservedFromPile = {})
      : playerId_(std::move(playerId)),
        gems_(gems),
        bonuses_(bonuses),
        reservedCards_(std::move(reservedCards)),
        purchasedCards_(std::move(purchasedCards)),
        nobles_(std::move(nobles)),
        score_(score),
        reservedFromPile_(std::move(reservedFromPile)) {}

  // A new player: no tokens, bonuses, cards or nobles, score 0.
  static PlayerState fresh(std::string playerId);

  const std::string& playerId() const { return playerId_; }
  const GemCounts& gems() const { return gems_; }
  const GemCounts& bonuses() const { return bonuses_; }
  const SharedList<GlimmoraCard>& reservedCards() const { return reservedCards_; }
  const SharedList<GlimmoraCard>& purchasedCards() const { return purchasedCards_; }
  const SharedList<Noble>& nobles() const { return nobles_; }
  int score() const { return score_; }
  // The ids of the reserved cards that were drawn unseen from a pile, in the order reserved: the
  // cards only this player may see until they are bought or the game ends. A hidden card is not
  // listed; it is a pile reservation by its nature.
  const SharedList<std::string>& reservedFromPile() const { return reservedFromPile_; }
  // Whether the reserved card with this id came from a pile.
  bool reservedFromPile(std::string_view cardId) const;

  PlayerState copyWith(Changes changes) const;

  // "reservedFromPile" is written after "reservedCards" only when the list is not empty, and read
  // as empty when absent: states written before the list existed read as before.
  Json toJson() const;
  static PlayerState fromJson(const Json& json);
  std::string toString() const;

  bool operator==(const PlayerState& other) const = default;

 private:
  std::string playerId_;
  GemCounts gems_;
  GemCounts bonuses_;
  SharedList<GlimmoraCard> reservedCards_;
  SharedList<GlimmoraCard> purchasedCards_;
  SharedList<Noble> nobles_;
  int score_;
  SharedList<std::string> reservedFromPile_;
};

std::ostream& operator<<(std::ostream& out, const PlayerState& player);

// Reads an array of records with their own fromJson, in order.
template <typename T>
SharedList<T> listFromJson(const Json& json, std::string_view what) {
  asArray(json, what);
  std::vector<T> items;
  items.reserve(json.size());
  for (const Json& element : json) {
    items.push_back(T::fromJson(element));
  }
  return SharedList<T>(std::move(items));
}

template <typename T>
Json listToJson(const SharedList<T>& list) {
  Json json = Json::array();
  for (const T& item : list) {
    json.push_back(item.toJson());
  }
  return json;
}

}  // namespace glimmora

template <>
struct std::hash<glimmora::PlayerState> {
  std::size_t operator()(const glimmora::PlayerState& player) const;
};
