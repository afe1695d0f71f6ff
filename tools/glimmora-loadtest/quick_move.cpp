// The same limits as the rules: at most 10 tokens held, 3 reserved cards, gold never taken.
#include "quick_move.h"

#include <algorithm>
#include <numeric>

#include "glimmora_shared/logic/rule_limits.h"

namespace glimmora::loadtest {

namespace {

// Turns a scanned state into one JSON move, looking no further than the current turn. The stages
// of quickMove run the same linear pick over reserved or board cards with different filters and
// orderings, and the first stage that yields a move returns it. The shortfall sum serves both the
// affordability test and the choice of a card to save for, so a gem index must mean the same
// colour in costs, bonuses, gems, bank and names.
constexpr std::size_t kGold = 5;
constexpr std::array<const char*, 5> kColourNames = {"white", "blue", "green", "red", "black"};

// What the seat lacks to buy the card, after its bonuses and its coloured gems (gold not
// counted).
int shortfall(const ScannedState& state, const ScannedCard& card) {
  int missing = 0;
  for (std::size_t gem = 0; gem < kColourNames.size(); ++gem) {
    // Clamping per colour keeps a surplus in one from paying for another: cost 4, bonus 1 and 2
    // gems leave 1 missing, while cost 1 with bonus 3 adds 0, not -2.
    int net = card.cost[gem] - state.bonuses[gem];
    missing += std::max(0, net - state.gems[gem]);
  }
  return missing;
}

int totalCost(const ScannedCard& card) {
  return std::accumulate(card.cost.begin(), card.cost.end(), 0);
}

// The first of the cards by `better` among those for which `keep` holds.
template <class Keep, class Better>
const ScannedCard* best(const std::vector<ScannedCard>& cards, Keep keep, Better better) {
  const ScannedCard* chosen = nullptr;
  for (const ScannedCard& card : cards) {
    // A tie keeps the earlier card, provided `better` is strict. The result points into `cards`
    // and is null when nothing passes `keep`.
    if (keep(card) && (chosen == nullptr || better(card, *chosen))) {
      chosen = &card;
    }
  }
  return chosen;
}

std::string message(std::string_view type, std::string_view playerId, std::string_view rest) {
  // Three objects are open from here until the closing braces below, so `rest` must be empty or
  // start with a comma. The ids go in as they are and must already be valid inside a JSON string.
  std::string text = R"({"type":"game_action","payload":{"action":{"type":")";
  text += type;
  text += R"(","playerId":")";
  text += playerId;
  text += '"';
  text += rest;
  text += "}}}";
  return text;
}

std::string withCard(std::string_view type, std::string_view playerId, const ScannedCard& card) {
  return message(type, playerId, std::string(R"(,"cardId":")") + std::string(card.id) + '"');
}

}  // namespace

std::string quickMove(const ScannedState& state, std::string_view playerId) {
  auto affordable = [&](const ScannedCard& card) {
    // Each gold stands in for one missing gem of any colour.
    return shortfall(state, card) <= state.gems[kGold];
  };
  auto morePoints = [](const ScannedCard& a, const ScannedCard& b) {
    return a.points != b.points ? a.points > b.points : totalCost(a) < totalCost(b);
  };
  auto any = [](const ScannedCard&) { return true; };
  if (const ScannedCard* card = best(state.reserved, affordable, morePoints)) {
    return withCard("buy_reserved", playerId, *card);
  }
  if (const ScannedCard* card = best(state.board, affordable, morePoints)) {
    return withCard("buy_card", playerId, *card);
  }

  // The sum includes gold, which counts toward the holding limit too.
  int held = std::accumulate(state.gems.begin(), state.gems.end(), 0);
  std::vector<std::size_t> colours;
  for (std::size_t gem = 0; gem < kColourNames.size(); ++gem) {
    if (state.bank[gem] > 0) {
      colours.push_back(gem);
    }
  }
  if (held < kMaxTokensHeld && !colours.empty()) {
    // Towards the card nearest to affordable: the colours it still needs first.
    auto nearer = [&](const ScannedCard& a, const ScannedCard& b) {
      return shortfall(state, a) < shortfall(state, b);
    };
    const ScannedCard* target = best(state.board, any, nearer);
    auto need = [&](std::size_t gem) {
      // Negative for a colour already covered, which sorts it last; with an empty board every need
      // is 0 and the stable sort keeps the index order.
      return target == nullptr ? 0 : target->cost[gem] - state.bonuses[gem] - state.gems[gem];
    };
    std::stable_sort(colours.begin(), colours.end(),
                     [&](std::size_t a, std::size_t b) { return need(a) > need(b); });
    // With 9 tokens held and a limit of 10, only the most needed colour is left.
    colours.resize(std::min<std::size_t>(
        {colours.size(), kMaxColoursTaken, std::size_t(kMaxTokensHeld - held)}));
    std::string gems = R"(,"gems":{)";
    for (std::size_t i = 0; i < colours.size(); ++i) {
      gems += i == 0 ? "\"" : ",\"";
      gems += kColourNames[colours[i]];
      gems += "\":1";
    }
    gems += '}';
    return message("take_gems", playerId, gems);
  }
  if (state.reserved.size() < kMaxReservedCards) {
    if (const ScannedCard* card = best(state.board, any, morePoints)) {
      return withCard("reserve_card", playerId, *card);
    }
  }
  return message("pass", playerId, "");
}

}  // namespace glimmora::loadtest
