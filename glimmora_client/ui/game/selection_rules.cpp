// A pair may only be taken from a pile of at least 4, which is why the second tap looks at the
// bank while the first one only needs a token to be there.
#include "glimmora_client/ui/game/selection_rules.h"

#include <algorithm>

#include "glimmora_shared/logic/rule_limits.h"

namespace glimmora {

namespace {

bool holdsPair(const GemCounts& selected) {
  return std::any_of(selected.begin(), selected.end(),
                     [](GemCounts::Entry entry) { return entry.count >= 2; });
}

}  // namespace

GemCounts withoutGem(const GemCounts& counts, Gem gem) {
  GemCounts kept;
  for (GemCounts::Entry entry : counts) {
    if (entry.gem != gem) {
      kept.set(entry.gem, entry.count);
    }
  }
  return kept;
}

// An empty pile is reported before a full selection when both apply. Refusals return the selection
// unchanged.
GemTapOutcome tapGem(const GemCounts& selected, Gem gem, const GemCounts& bank) {
  int chosen = selected[gem];
  if (chosen == 0) {
    if (bank[gem] == 0) {
      return {selected, kNoTokensLeftMessage};
    }
    // A pair counts as full although it is a single colour, so no other colour can join it.
    if (selected.size() >= kMaxColoursTaken || holdsPair(selected)) {
      return {selected, kTooManyTokensMessage};
    }
    GemCounts next = selected;
    next.set(gem, 1);
    return {next, std::nullopt};
  }
  // When any of these fails, the tap falls through to removal without a refusal: with 3 in the
  // bank, a second tap takes the token back out.
  if (chosen == 1 && selected.size() == 1 && bank[gem] >= kPairPileMinimum) {
    GemCounts next = selected;
    next.set(gem, 2);
    return {next, std::nullopt};
  }
  return {withoutGem(selected, gem), std::nullopt};
}

// Adds up what bonuses and tokens leave unpaid in each colour, then asks gold to cover the sum.
// For a price of 4 with 1 bonus and 2 tokens, need is 3 and the shortfall 1, so one gold is
// enough.
bool canBuy(const PlayerState& player, const GlimmoraCard& card) {
  int shortfall = 0;
  for (GemCounts::Entry price : card.cost()) {
    int need = price.count - player.bonuses()[price.gem];
    int held = player.gems()[price.gem];
    // A bonus above the price makes need negative; skipping it keeps that surplus from paying for
    // another colour.
    if (need > 0 && need > held) {
      shortfall += need - held;
    }
  }
  return player.gems()[Gem::gold] >= shortfall;
}

bool canReserve(const PlayerState& player) {
  return player.reservedCards().size() < kMaxReservedCards;
}

CardChoices cardChoices(const PlayerState& player, const GlimmoraCard& card, CardPlace place) {
  return {.buy = place != CardPlace::pile && canBuy(player, card),
          .reserve = place != CardPlace::hand && canReserve(player)};
}

}  // namespace glimmora
