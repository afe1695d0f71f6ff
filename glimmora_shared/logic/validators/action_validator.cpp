// Legality of actions, checked in a fixed order so the first failing check names the refusal.
#include "glimmora_shared/logic/validators/action_validator.h"

#include <cstdint>

#include "glimmora_shared/logic/rule_limits.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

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

// The action's "cardId" when it is a string; anything else names no card.
const std::string* cardIdOf(const Json& action) {
  auto it = action.find("cardId");
  return it != action.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

std::optional<std::string> validateTake(const GameState& state, const PlayerState& player,
                                        const Json& action) {
  const Json& gems = asObject(requireMember(action, "gems"), "gems");
  // Summed at 64 bits: counts come from outside and two large ones must not wrap into range.
  std::int64_t taking = 0;
  for (const auto& [name, count] : gems.items()) {
    taking += asInt(count, name);
  }
  if (taking + player.gems().total() > kMaxTokensHeld) {
    return "Cannot hold more than 10 tokens";
  }
  if (gems.size() == 1 && asInt(gems.begin().value(), gems.begin().key()) == 2) {
    Gem gem = gemFromActionName(gems.begin().key());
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
  for (const auto& [name, count] : gems.items()) {
    if (asInt(count, name) != 1) {
      return "Invalid gem combination";
    }
    Gem gem = gemFromActionName(name);
    if (gem == Gem::gold) {
      return "Cannot take gold directly";
    }
    if (state.availableGems()[gem] < 1) {
      return "Gem " + name + " not available";
    }
  }
  return std::nullopt;
}

std::optional<std::string> validateReserve(const GameState& state, const PlayerState& player,
                                           const Json& action, bool fromDeck) {
  if (player.reservedCards().size() >= kMaxReservedCards) {
    return "Maximum 3 reserved cards allowed";
  }
  if (!fromDeck) {
    const std::string* cardId = cardIdOf(action);
    if (cardId == nullptr || findOnBoard(state, *cardId) == nullptr) {
      return "Card to reserve not available";
    }
    return std::nullopt;
  }
  int tier = readInt(action, "tier");
  if (tier >= 1 && tier <= 3 && state.deckCount(tier) < 1) {
    return "Tier " + std::to_string(tier) + " deck empty";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ActionValidator::validate(const GameState& state, const Json& action) {
  if (state.status() != GameStatus::playing) {
    return "Game is not playing";
  }
  const PlayerState* player = state.currentPlayer();
  auto playerId = action.find("playerId");
  if (player == nullptr || playerId == action.end() || !playerId->is_string() ||
      playerId->get_ref<const std::string&>() != player->playerId()) {
    return "Not your turn";
  }

  auto typeIt = action.find("type");
  const std::string empty;
  const std::string& type =
      typeIt != action.end() && typeIt->is_string() ? typeIt->get_ref<const std::string&>() : empty;

  const GlimmoraCard* toBuy = nullptr;
  if (type == "buy_card") {
    const std::string* cardId = cardIdOf(action);
    toBuy = cardId == nullptr ? nullptr : findOnBoard(state, *cardId);
    if (toBuy == nullptr) {
      return "Card not found on board";
    }
  } else if (type == "buy_reserved") {
    const std::string* cardId = cardIdOf(action);
    toBuy = cardId == nullptr ? nullptr : findReserved(*player, *cardId);
    if (toBuy == nullptr) {
      return "Card not in reserved hand";
    }
  } else if (type == "reserve_card" || type == "reserve_deck") {
    return validateReserve(state, *player, action, type == "reserve_deck");
  } else if (type == "take_gems") {
    return validateTake(state, *player, action);
  } else {
    return std::nullopt;
  }
  if (!canAfford(*player, *toBuy)) {
    return "Cannot afford card";
  }
  return std::nullopt;
}

bool ActionValidator::canAfford(const PlayerState& player, const GlimmoraCard& card) {
  int shortfall = 0;
  for (auto [gem, price] : card.cost()) {
    int net = price - player.bonuses()[gem];
    if (net > 0 && player.gems()[gem] < net) {
      shortfall += net - player.gems()[gem];
    }
  }
  return player.gems()[Gem::gold] >= shortfall;
}

}  // namespace glimmora
