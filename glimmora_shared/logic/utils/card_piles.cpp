// Drawing from the hidden piles for moves.
#include "glimmora_shared/logic/utils/card_piles.h"

#include <stdexcept>
#include <string>

namespace glimmora {

namespace {

// The tier of the face-up row that holds the card, searching tier 1 first.
std::optional<int> rowOf(const GameState& state, const std::string& cardId) {
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      if (card.id() == cardId) {
        return tier;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

CardPiles::CardPiles(std::vector<GlimmoraCard> tier1, std::vector<GlimmoraCard> tier2,
                     std::vector<GlimmoraCard> tier3)
    : piles_{std::move(tier1), std::move(tier2), std::move(tier3)} {}

const std::vector<GlimmoraCard>& CardPiles::pile(int tier) const {
  if (tier < 1 || tier > 3) {
    throw std::out_of_range("no pile of tier " + std::to_string(tier));
  }
  // Tiers count from 1 and the array from 0, so tier 3 is piles_[2].
  return piles_[tier - 1];
}

std::optional<GlimmoraCard> CardPiles::draw(int tier) {
  if (tier < 1 || tier > 3 || piles_[tier - 1].empty()) {
    return std::nullopt;
  }
  // The card is moved out first because pop_back destroys the last element.
  GlimmoraCard top = std::move(piles_[tier - 1].back());
  piles_[tier - 1].pop_back();
  return top;
}

void CardPiles::putBack(const PileDraw& drawn) {
  // Indexes directly, so the tier must be 1 to 3, as it is in each PileDraw that drawFor returns.
  piles_[drawn.tier - 1].push_back(drawn.card);
}

std::optional<PileDraw> CardPiles::drawFor(const GameState& state, const Action& action) {
  std::optional<int> tier;
  if (const auto* buy = std::get_if<BuyCard>(&action)) {
    // The state must be the one before the move: once the card has left its row, no tier is found
    // and nothing is drawn.
    tier = rowOf(state, buy->cardId);
  } else if (const auto* reserve = std::get_if<ReserveCard>(&action)) {
    tier = rowOf(state, reserve->cardId);
  } else if (const auto* reservePile = std::get_if<ReserveFromPile>(&action)) {
    tier = reservePile->tier;
  }
  // A move that set no tier, such as a take or a pass, leaves the piles untouched.
  std::optional<GlimmoraCard> card = tier ? draw(*tier) : std::nullopt;
  if (!card) {
    return std::nullopt;
  }
  // Reading the tier is fine here, since a card can only have come from draw(*tier).
  return PileDraw{*tier, std::move(*card)};
}

}  // namespace glimmora
