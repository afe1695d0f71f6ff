// Unseen cards by tier, found by id among the standard deck.
#include "glimmora_shared/ai/utils/unseen_cards.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora {

std::array<std::vector<GlimmoraCard>, 3> unseenCards(const GameState& state) {
  std::unordered_set<std::string> seen;
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      seen.insert(card.id());
    }
  }
  for (const PlayerState& player : state.playerStates()) {
    for (const GlimmoraCard& card : player.purchasedCards()) {
      seen.insert(card.id());
    }
    // Reserved cards are ruled out for every player, whoever is asking. An id outside the standard
    // deck matches no table row, so it removes nothing below.
    for (const GlimmoraCard& card : player.reservedCards()) {
      seen.insert(card.id());
    }
  }
  std::array<std::vector<GlimmoraCard>, 3> unseen;
  const std::vector<GlimmoraCard>* tiers[3] = {
      &StandardDeckData::tier1(), &StandardDeckData::tier2(), &StandardDeckData::tier3()};
  for (std::size_t t = 0; t < 3; ++t) {
    for (const GlimmoraCard& card : *tiers[t]) {
      if (!seen.contains(card.id())) {
        unseen[t].push_back(card);
      }
    }
  }
  return unseen;
}

GlimmoraCard sampleUnseenCard(const std::array<std::vector<GlimmoraCard>, 3>& unseen, int tier,
                              std::mt19937_64& random) {
  // An out-of-range tier is pulled to the nearest one: 0 reads index 0 and 5 reads index 2, so the
  // lookup stays inside the array.
  const auto& cards = unseen[static_cast<std::size_t>(std::clamp(tier, 1, 3) - 1)];
  if (cards.empty()) {
    return GlimmoraCard("unseen_" + std::to_string(tier), tier, 0, Gem::white, GemCounts{});
  }
  // Both bounds are inclusive, so three cards give indexes 0 to 2. The empty case must have
  // returned by now, since 0 - 1 would wrap to the largest size_t.
  std::uniform_int_distribution<std::size_t> pick(0, cards.size() - 1);
  return cards[pick(random)];
}

}  // namespace glimmora
