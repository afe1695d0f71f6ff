// The candidate moves and their order. The hard bot calls this at every inner node; a candidate
// is a small value, kept only when the validator accepts it.
#include "glimmora_shared/ai/utils/move_generator.h"

#include <array>

#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr std::array<int, 3> kTiers = {1, 2, 3};

class Collector {
 public:
  Collector(const GameState& state, const std::string& playerId, std::vector<Action>& moves)
      : state_(state), playerId_(playerId), moves_(moves) {}

  // Offers one candidate per card.
  template <typename Move, typename Cards>
  void offerCards(const Cards& cards) {
    for (const GlimmoraCard& card : cards) {
      offer(Move{playerId_, card.id()});
    }
  }

  void offerTier(int tier) { offer(ReserveFromPile{playerId_, tier}); }

  template <std::size_t N>
  void offerTake(const std::array<Gem, N>& gems, int count) {
    GemCounts taken;
    for (Gem gem : gems) {
      taken.set(gem, count);
    }
    offer(TakeGems{playerId_, taken});
  }

 private:
  void offer(Action candidate) {
    if (!ActionValidator::validate(state_, candidate)) {
      moves_.push_back(std::move(candidate));
    }
  }

  const GameState& state_;
  const std::string& playerId_;
  std::vector<Action>& moves_;
};

}  // namespace

std::vector<Action> MoveGenerator::generateAllMoves(const GameState& state,
                                                    const std::string& playerId) {
  std::vector<Action> moves;
  Collector collect(state, playerId, moves);

  for (int tier : kTiers) {
    collect.offerCards<BuyCard>(state.tierCards(tier));
  }

  const PlayerState* found = state.playerState(playerId);
  if (found == nullptr) {
    throw GameException("Player state not found for " + playerId);
  }
  const PlayerState& me = *found;

  collect.offerCards<BuyReserved>(me.reservedCards());

  if (me.reservedCards().size() < 3) {
    for (int tier : kTiers) {
      collect.offerCards<ReserveCard>(state.tierCards(tier));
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
