// The candidate moves and their order. The hard bot calls this at every inner node, so
// candidates are built in one reused map per kind and copied only when the validator keeps them.
#include "glimmora_shared/ai/utils/move_generator.h"

#include <array>

#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr std::array<int, 3> kTiers = {1, 2, 3};

class Collector {
 public:
  Collector(const GameState& state, const std::string& playerId, std::vector<Json>& moves)
      : state_(state), playerId_(playerId), moves_(moves) {}

  // Offers one candidate per card: {"type", "cardId", "playerId"}.
  template <typename Cards>
  void offerCards(const char* type, const Cards& cards) {
    if (cards.empty()) {
      return;
    }
    Json candidate = Json::object();
    candidate["type"] = type;
    candidate["cardId"] = "";
    candidate["playerId"] = playerId_;
    auto& cardId = candidate["cardId"].get_ref<std::string&>();
    for (const GlimmoraCard& card : cards) {
      cardId = card.id();
      offer(candidate);
    }
  }

  void offerTier(int tier) {
    Json candidate = Json::object();
    candidate["type"] = "reserve_deck";
    candidate["tier"] = tier;
    candidate["playerId"] = playerId_;
    offer(candidate);
  }

  template <std::size_t N>
  void offerTake(const std::array<Gem, N>& gems, int count) {
    Json taken = Json::object();
    for (Gem gem : gems) {
      taken[std::string(gemName(gem))] = count;
    }
    Json candidate = Json::object();
    candidate["type"] = "take_gems";
    candidate["gems"] = std::move(taken);
    candidate["playerId"] = playerId_;
    offer(candidate);
  }

 private:
  void offer(const Json& candidate) {
    if (!ActionValidator::validate(state_, candidate)) {
      moves_.push_back(candidate);
    }
  }

  const GameState& state_;
  const std::string& playerId_;
  std::vector<Json>& moves_;
};

}  // namespace

std::vector<Json> MoveGenerator::generateAllMoves(const GameState& state,
                                                  const std::string& playerId) {
  std::vector<Json> moves;
  Collector collect(state, playerId, moves);

  for (int tier : kTiers) {
    collect.offerCards("buy_card", state.tierCards(tier));
  }

  const PlayerState* found = state.playerState(playerId);
  if (found == nullptr) {
    throw GameException("Player state not found for " + playerId);
  }
  const PlayerState& me = *found;

  collect.offerCards("buy_reserved", me.reservedCards());

  if (me.reservedCards().size() < 3) {
    for (int tier : kTiers) {
      collect.offerCards("reserve_card", state.tierCards(tier));
    }
    for (int tier : kTiers) {
      if (state.deckCount(tier) > 0) {
        collect.offerTier(tier);
      }
    }
  }

  const GemCounts& bank = state.availableGems();
  for (Gem gem : kColourGems) {
    if (bank[gem] >= 4) {
      collect.offerTake(std::array<Gem, 1>{gem}, 2);
    }
  }

  for (std::size_t i = 0; i < kColourGems.size(); ++i) {
    for (std::size_t j = i + 1; j < kColourGems.size(); ++j) {
      for (std::size_t k = j + 1; k < kColourGems.size(); ++k) {
        std::array<Gem, 3> triple = {kColourGems[i], kColourGems[j], kColourGems[k]};
        if (bank[triple[0]] >= 1 && bank[triple[1]] >= 1 && bank[triple[2]] >= 1) {
          collect.offerTake(triple, 1);
        }
      }
    }
  }
  return moves;
}

}  // namespace glimmora
