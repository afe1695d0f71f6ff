// Drawing from the hidden piles into actions.
#include "glimmora_shared/logic/utils/card_piles.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmora {

namespace {

const std::string* stringMember(const Json& action, const char* key) {
  auto it = action.find(key);
  return it != action.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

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

// The member that carries the card a pile gives the action: "replacementCard" for a
// "buy_card" or "reserve_card", "drawnCard" for a "reserve_deck"; nullptr for any other action.
const char* drawnCardMember(const Json& action) {
  const std::string* type = action.is_object() ? stringMember(action, "type") : nullptr;
  if (type == nullptr) {
    return nullptr;
  }
  if (*type == "buy_card" || *type == "reserve_card") {
    return "replacementCard";
  }
  return *type == "reserve_deck" ? "drawnCard" : nullptr;
}

}  // namespace

CardPiles::CardPiles(std::vector<GlimmoraCard> tier1, std::vector<GlimmoraCard> tier2,
                     std::vector<GlimmoraCard> tier3)
    : piles_{std::move(tier1), std::move(tier2), std::move(tier3)} {}

const std::vector<GlimmoraCard>& CardPiles::pile(int tier) const {
  if (tier < 1 || tier > 3) {
    throw std::out_of_range("no pile of tier " + std::to_string(tier));
  }
  return piles_[tier - 1];
}

std::optional<GlimmoraCard> CardPiles::draw(int tier) {
  if (tier < 1 || tier > 3 || piles_[tier - 1].empty()) {
    return std::nullopt;
  }
  GlimmoraCard top = std::move(piles_[tier - 1].back());
  piles_[tier - 1].pop_back();
  return top;
}

void CardPiles::putBack(const PileDraw& drawn) {
  piles_[drawn.tier - 1].push_back(drawn.card);
}

std::optional<PileDraw> CardPiles::drawFor(const GameState& state, const Json& action) {
  const char* member = drawnCardMember(action);
  if (member == nullptr) {
    return std::nullopt;
  }
  std::optional<int> tier;
  if (std::string_view(member) == "replacementCard") {
    if (const std::string* cardId = stringMember(action, "cardId")) {
      tier = rowOf(state, *cardId);
    }
  } else {
    tier = readInt(action, "tier");
  }
  std::optional<GlimmoraCard> card = tier ? draw(*tier) : std::nullopt;
  if (!card) {
    return std::nullopt;
  }
  return PileDraw{*tier, std::move(*card)};
}

std::optional<PileDraw> CardPiles::injectCards(const GameState& state, Json& action) {
  // Drawn first: a malformed tier throws before the action is touched.
  std::optional<PileDraw> drawn = drawFor(state, action);
  if (const char* member = drawnCardMember(action)) {
    action.erase(member);
    if (drawn) {
      action[member] = drawn->card.toJson();
    }
  }
  return drawn;
}

}  // namespace glimmora
