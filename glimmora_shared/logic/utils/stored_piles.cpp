// Reading and checking piles kept by card id.
#include "glimmora_shared/logic/utils/stored_piles.h"

#include <set>
#include <stdexcept>
#include <string>

#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora {

namespace {

// Turns piles into lists of card ids and back, then checks them against a game state. Reading
// looks each id up in the standard deck, so a card's tier and price come from the deck and never
// from the stored text. readStoredPiles judges the piles alone; repeated cards and wrong pile
// sizes are noticed only by checkPilesAgainstState, so a caller restoring a game needs both, in
// that order.
const GlimmoraCard& standardDeckCard(const std::string& id, int tier) {
  const std::vector<GlimmoraCard>& cards = tier == 1   ? StandardDeckData::tier1()
                                           : tier == 2 ? StandardDeckData::tier2()
                                                       : StandardDeckData::tier3();
  for (const GlimmoraCard& card : cards) {
    if (card.id() == id) {
      return card;
    }
  }
  throw std::invalid_argument("pile " + std::to_string(tier) +
                              " holds a card that is not of its tier of the deck");
}

}  // namespace

Json storedPilesJson(const PileLists& piles) {
  Json json = Json::array();
  for (const std::vector<GlimmoraCard>& pile : piles) {
    Json ids = Json::array();
    for (const GlimmoraCard& card : pile) {
      ids.push_back(card.id());
    }
    json.push_back(std::move(ids));
  }
  return json;
}

PileLists readStoredPiles(const Json& piles) {
  const Json& lists = asArray(piles, "piles");
  if (lists.size() != 3) {
    throw std::invalid_argument(std::to_string(lists.size()) + " piles");
  }
  PileLists result;
  for (std::size_t tier = 0; tier < 3; ++tier) {
    for (const Json& card : asArray(lists[tier], "pile")) {
      // Positions count from 0 and tiers from 1, so the list at position 0 is searched in tier 1
      // of the deck.
      result[tier].push_back(
          standardDeckCard(asString(card, "pile card"), static_cast<int>(tier) + 1));
    }
  }
  return result;
}

void checkPilesAgainstState(const GameState& state, const PileLists& piles) {
  // One set serves all piles, rows and hands, so a card lying in the tier 1 pile and also in a
  // player's purchases is caught when the second is placed.
  std::set<std::string, std::less<>> seen;
  auto placeAll = [&seen](const auto& cards) {
    for (const GlimmoraCard& card : cards) {
      // A hidden card stands for a card kept elsewhere: only a state as one player saw it holds
      // one, never a whole game.
      if (card.isHidden()) {
        throw std::invalid_argument("a hidden card in a whole game");
      }
      if (!seen.insert(card.id()).second) {
        throw std::invalid_argument("a card in two places");
      }
    }
  };
  for (int tier = 1; tier <= 3; ++tier) {
    const std::vector<GlimmoraCard>& pile = piles[static_cast<std::size_t>(tier - 1)];
    // A negative count in the state turns into a huge unsigned number here, so it matches no pile
    // and is refused.
    if (pile.size() != static_cast<std::size_t>(state.deckCount(tier))) {
      throw std::invalid_argument("pile of tier " + std::to_string(tier) + " holds " +
                                  std::to_string(pile.size()) + " cards where the state counts " +
                                  std::to_string(state.deckCount(tier)));
    }
    placeAll(pile);
    placeAll(state.tierCards(tier));
  }
  for (const PlayerState& player : state.playerStates()) {
    placeAll(player.reservedCards());
    placeAll(player.purchasedCards());
  }
}

}  // namespace glimmora
