// The candidate moves and their order.
#include "glimmora_shared/ai/utils/move_generator.h"

#include <array>

#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr std::array<int, 3> kTiers = {1, 2, 3};

Json cardMove(const char* type, const std::string& cardId, const std::string& playerId) {
  return Json{{"type", type}, {"cardId", cardId}, {"playerId", playerId}};
}

class Collector {
 public:
  Collector(const GameState& state, std::vector<Json>& moves) : state_(state), moves_(moves) {}

  void offer(Json candidate) {
    if (!ActionValidator::validate(state_, candidate)) {
      moves_.push_back(std::move(candidate));
    }
  }

 private:
  const GameState& state_;
  std::vector<Json>& moves_;
};

}  // namespace

std::vector<Json> MoveGenerator::generateAllMoves(const GameState& state,
                                                  const std::string& playerId) {
  std::vector<Json> moves;
  Collector collect(state, moves);

  for (int tier : kTiers) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      collect.offer(cardMove("buy_card", card.id(), playerId));
    }
  }

  auto player = state.playerStates().findIndex(
      [&](const PlayerState& candidate) { return candidate.playerId() == playerId; });
  if (!player) {
    throw GameException("Player state not found for " + playerId);
  }
  const PlayerState& me = state.playerStates()[*player];

  for (const GlimmoraCard& card : me.reservedCards()) {
    collect.offer(cardMove("buy_reserved", card.id(), playerId));
  }

  if (me.reservedCards().size() < 3) {
    for (int tier : kTiers) {
      for (const GlimmoraCard& card : state.tierCards(tier)) {
        collect.offer(cardMove("reserve_card", card.id(), playerId));
      }
    }
    for (int tier : kTiers) {
      if (state.deckCount(tier) > 0) {
        collect.offer(Json{{"type", "reserve_deck"}, {"tier", tier}, {"playerId", playerId}});
      }
    }
  }

  const GemCounts& bank = state.availableGems();
  for (Gem gem : kColourGems) {
    if (bank[gem] >= 4) {
      collect.offer(Json{{"type", "take_gems"},
                         {"gems", Json{{std::string(gemName(gem)), 2}}},
                         {"playerId", playerId}});
    }
  }

  for (std::size_t i = 0; i < kColourGems.size(); ++i) {
    for (std::size_t j = i + 1; j < kColourGems.size(); ++j) {
      for (std::size_t k = j + 1; k < kColourGems.size(); ++k) {
        std::array<Gem, 3> triple = {kColourGems[i], kColourGems[j], kColourGems[k]};
        if (bank[triple[0]] >= 1 && bank[triple[1]] >= 1 && bank[triple[2]] >= 1) {
          Json gems = Json::object();
          for (Gem gem : triple) {
            gems[std::string(gemName(gem))] = 1;
          }
          collect.offer(
              Json{{"type", "take_gems"}, {"gems", std::move(gems)}, {"playerId", playerId}});
        }
      }
    }
  }
  return moves;
}

}  // namespace glimmora
