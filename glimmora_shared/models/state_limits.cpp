// The limit check over every number a state holds.
#include "glimmora_shared/models/state_limits.h"

namespace glimmora {

namespace {

// Checks a state through overloads: card, noble, list and player checks all come down to this test
// of one int, and withinStateLimits applies them to the whole state. The first number out of range
// ends the check with false.
bool inRange(int number) {
  return number >= 0 && number <= kLargestStateNumber;
}

bool inRange(const GemCounts& counts) {
  for (auto [gem, count] : counts) {
    if (!inRange(count)) {
      return false;
    }
  }
  return true;
}

bool inRange(const GlimmoraCard& card) {
  return inRange(card.points()) && inRange(card.cost());
}

bool inRange(const Noble& noble) {
  return inRange(noble.points()) && inRange(noble.requirements());
}

// Must stand before the list template: argument-dependent lookup does not search the unnamed
// namespace, so an overload declared later would not be found for a list of players.
bool inRange(const PlayerState& player);

template <typename T>
bool inRange(const SharedList<T>& list) {
  for (const T& item : list) {
    if (!inRange(item)) {
      return false;
    }
  }
  return true;
}

bool inRange(const PlayerState& player) {
  return inRange(player.gems()) && inRange(player.bonuses()) && inRange(player.score()) &&
         inRange(player.reservedCards()) && inRange(player.purchasedCards()) &&
         inRange(player.nobles());
}

}  // namespace

bool withinStateLimits(const GameState& state) {
  for (int tier = 1; tier <= 3; ++tier) {
    if (!inRange(state.tierCards(tier)) || !inRange(state.deckCount(tier))) {
      return false;
    }
  }
  return inRange(state.availableGems()) && inRange(state.nobles()) && inRange(state.playerStates());
}

}  // namespace glimmora
