// Legality of moves, checked in a fixed order so the first failing check names the refusal.
#include "glimmora_shared/logic/validators/action_validator.h"

#include <cstdint>

#include "glimmora_shared/logic/rule_limits.h"

namespace glimmora {

namespace {

// Judges one move against a state without changing either, returning the refusal text or nothing.
// The status and the turn are checked first; then each kind of move goes its own way, with takes
// and reservations settled by their helpers and both kinds of purchase meeting again at the price
// check. The find helpers return pointers into the state's own lists, so the state has to outlive
// their use.
const GlimmoraCard* findOnBoard(const GameState& state, const std::string& cardId) {
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      if (card.id() == cardId) {
        return &card;
      }
    }
  }
  return nullptr;
}

const GlimmoraCard* findReserved(const PlayerState& player, const std::string& cardId) {
  for (const GlimmoraCard& card : player.reservedCards()) {
    if (card.id() == cardId) {
      return &card;
    }
  }
  return nullptr;
}

std::optional<std::string> validateTake(const GameState& state, const PlayerState& player,
                                        const GemCounts& gems) {
  // Summed at 64 bits: counts come from outside and two large ones must not wrap into range.
  std::int64_t taking = 0;
  for (GemCounts::Entry entry : gems) {
    taking += entry.count;
  }
  // This runs before the shape of the take is looked at, so a malformed take that is also too
  // large is refused for its size. Holding 8 and taking 3 makes 11, over the 10 the message names.
  if (taking + player.gems().total() > kMaxTokensHeld) {
    return "Cannot hold more than 10 tokens";
  }
  // Only a single gem with count 2 is a pair. Two of one gem and one of another has size 2, falls
  // through to the loop and is refused there as an invalid combination.
  if (gems.size() == 1 && (*gems.begin()).count == 2) {
    Gem gem = (*gems.begin()).gem;
    if (gem == Gem::gold) {
      return "Cannot take 2 gold";
    }
    if (state.availableGems()[gem] < kPairPileMinimum) {
      return "Not enough gems to take 2 (Need 4)";
    }
    return std::nullopt;
  }
  if (gems.size() > 3) {
    return "Invalid move";
  }
  // Negative and stored zero counts are refused here, since each entry must be exactly 1. An empty
  // take has no entries and passes.
  for (GemCounts::Entry entry : gems) {
    if (entry.count != 1) {
      return "Invalid gem combination";
    }
    if (entry.gem == Gem::gold) {
      return "Cannot take gold directly";
    }
    if (state.availableGems()[entry.gem] < 1) {
      return "Gem " + std::string(gemName(entry.gem)) + " not available";
    }
  }
  return std::nullopt;
}

std::optional<std::string> validateReserve(const GameState& state, const PlayerState& player,
                                           const ReserveCard* fromBoard,
                                           const ReserveFromPile* fromPile) {
  if (player.reservedCards().size() >= kMaxReservedCards) {
    return "Maximum 3 reserved cards allowed";
  }
  // The caller passes exactly one of the two pointers; fromPile is read only once fromBoard is
  // known to be null.
  if (fromBoard != nullptr) {
    if (findOnBoard(state, fromBoard->cardId) == nullptr) {
      return "Card to reserve not available";
    }
    return std::nullopt;
  }
  int tier = fromPile->tier;
  if (tier >= 1 && tier <= 3 && state.deckCount(tier) < 1) {
    return "Tier " + std::to_string(tier) + " deck empty";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ActionValidator::validate(const GameState& state, const Action& action) {
  if (state.status() != GameStatus::playing) {
    return "Game is not playing";
  }
  const PlayerState* player = state.currentPlayer();
  if (player == nullptr || actorOf(action) != player->playerId()) {
    return "Not your turn";
  }

  const GlimmoraCard* toBuy = nullptr;
  if (const auto* buy = std::get_if<BuyCard>(&action)) {
    toBuy = findOnBoard(state, buy->cardId);
    if (toBuy == nullptr) {
      return "Card not found on board";
    }
  } else if (const auto* buyReserved = std::get_if<BuyReserved>(&action)) {
    toBuy = findReserved(*player, buyReserved->cardId);
    if (toBuy == nullptr) {
      return "Card not in reserved hand";
    }
    if (toBuy->isHidden()) {
      return "A hidden card cannot be bought";
    }
  } else if (const auto* reserve = std::get_if<ReserveCard>(&action)) {
    return validateReserve(state, *player, reserve, nullptr);
  } else if (const auto* reservePile = std::get_if<ReserveFromPile>(&action)) {
    return validateReserve(state, *player, nullptr, reservePile);
  } else if (const auto* take = std::get_if<TakeGems>(&action)) {
    return validateTake(state, *player, take->gems);
  } else {
    // Pass is the only kind left, and on the player's own turn it is legal.
    return std::nullopt;
  }
  // Only the two purchases get this far, and both have made sure toBuy is not null.
  if (!canAfford(*player, *toBuy)) {
    return "Cannot afford card";
  }
  return std::nullopt;
}

bool ActionValidator::canAfford(const PlayerState& player, const GlimmoraCard& card) {
  int shortfall = 0;
  for (auto [gem, price] : card.cost()) {
    // A price of 5 with 2 bonuses leaves 3 to pay; holding 1 such token adds 2 to the shortfall
    // that gold must cover. Surplus bonuses make net negative and are skipped, so they cannot pay
    // for another gem.
    int net = price - player.bonuses()[gem];
    if (net > 0 && player.gems()[gem] < net) {
      shortfall += net - player.gems()[gem];
    }
  }
  return player.gems()[Gem::gold] >= shortfall;
}

}  // namespace glimmora
