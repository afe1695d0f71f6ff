// The candidate moves and their order. The hard bot calls this at every inner node; a candidate
// is a small value, kept only when the validator accepts it. A smaller take is offered only where
// nothing legal takes more of the same colours: a token more never closes a choice the smaller
// take leaves open, since a take past the limit is refused rather than paid back.
#include "glimmora_shared/ai/utils/move_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "glimmora_shared/logic/rule_limits.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr std::array<int, 3> kTiers = {1, 2, 3};

// The colours (one bit each, in gem order) and the token count of a legal take.
struct Take {
  std::uint8_t colours = 0;
  int tokens = 0;
};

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

  // A take of `count` tokens of each of the gems; a smaller one (`onlyIfUncovered`) only when no
  // take offered before holds more tokens of these colours and more.
  template <std::size_t N>
  void offerTake(const std::array<Gem, N>& gems, int count, bool onlyIfUncovered = false) {
    GemCounts taken;
    Take take;
    for (Gem gem : gems) {
      taken.set(gem, count);
      take.colours |= static_cast<std::uint8_t>(1u << gemIndex(gem));
      take.tokens += count;
    }
    if (onlyIfUncovered && covered(take)) {
      return;
    }
    if (offer(TakeGems{playerId_, taken})) {
      takes_.push_back(take);
    }
  }

 private:
  bool offer(Action candidate) {
    if (ActionValidator::validate(state_, candidate)) {
      return false;
    }
    moves_.push_back(std::move(candidate));
    return true;
  }

  bool covered(const Take& take) const {
    return std::any_of(takes_.begin(), takes_.end(), [&](const Take& larger) {
      return larger.tokens > take.tokens && (larger.colours & take.colours) == take.colours;
    });
  }

  const GameState& state_;
  const std::string& playerId_;
  std::vector<Action>& moves_;
  std::vector<Take> takes_;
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

  if (me.reservedCards().size() < kMaxReservedCards) {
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
    if (bank[gem] >= kPairPileMinimum) {
      collect.offerTake(std::array<Gem, 1>{gem}, 2);
    }
  }

  const std::size_t n = kColourGems.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t k = j + 1; k < n; ++k) {
        std::array<Gem, 3> triple = {kColourGems[i], kColourGems[j], kColourGems[k]};
        if (bank[triple[0]] >= 1 && bank[triple[1]] >= 1 && bank[triple[2]] >= 1) {
          collect.offerTake(triple, 1);
        }
      }
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      collect.offerTake(std::array<Gem, 2>{kColourGems[i], kColourGems[j]}, 1, true);
    }
  }
  for (Gem gem : kColourGems) {
    collect.offerTake(std::array<Gem, 1>{gem}, 1, true);
  }
  return moves;
}

}  // namespace glimmora
