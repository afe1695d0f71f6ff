// Tiers hold four cards, so the linear searches are shorter than any index would be.
#include "glimmora_client/ui/game/board_slots.h"

#include <algorithm>

namespace glimmora {

namespace {

bool holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::vector<std::string> boardSlots(const std::vector<std::string>& previous,
                                    const std::vector<std::string>& cards) {
  // Returning early drops the slots themselves; the steps below would keep them as empty ids.
  if (cards.empty()) {
    return {};
  }
  // Departed cards are cleared before any new one is placed, so {a, b, c, d} with cards {a, c, d,
  // e} becomes {a, e, c, d}.
  std::vector<std::string> placed = previous;
  for (std::string& slot : placed) {
    if (!slot.empty() && !holds(cards, slot)) {
      slot.clear();
    }
  }
  auto freeSlot = placed.begin();
  for (const std::string& card : cards) {
    // Also skips an id listed twice, since its first occurrence is already placed.
    if (holds(placed, card)) {
      continue;
    }
    freeSlot = std::find(freeSlot, placed.end(), std::string());
    if (freeSlot != placed.end()) {
      *freeSlot = card;
    } else {
      placed.push_back(card);
      // push_back may reallocate and invalidate the iterator, so it is set again before the next
      // search.
      freeSlot = placed.end() - 1;
    }
  }
  return placed;
}

}  // namespace glimmora
