// Rounds counted from the states a page sees, and estimated from a single state.
#include "glimmora_shared/logic/history/round_count.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/models/state_limits.h"

namespace glimmora {

namespace {

// Counts read from outside are held to what a game can hold, so the sums below stay exact.
std::int64_t count(int value) {
  return std::clamp<std::int64_t>(value, 0, kLargestStateNumber);
}

// The fewest turns that explain the seat's holdings.
std::int64_t provenTurns(const PlayerState& player) {
  std::int64_t tokensHeld = 0;
  for (Gem gem : kColourGems) {
    tokensHeld += count(player.gems()[gem]);
  }
  std::int64_t goldHeld = count(player.gems()[Gem::gold]);
  std::int64_t reserves =
      std::max(static_cast<std::int64_t>(player.reservedCards().size()), goldHeld);

  // What the purchases cost beyond the bonuses of the cards bought before them.
  std::int64_t spent = 0;
  GemCounts bonuses;
  for (const GlimmoraCard& card : player.purchasedCards()) {
    for (auto [gem, price] : card.cost()) {
      spent += std::max<std::int64_t>(0, count(price) - bonuses[gem]);
    }
    bonuses.add(card.bonusGem(), 1);
  }
  // Every gold came with a reserve; the golds not held any more paid for something.
  std::int64_t taken = std::max<std::int64_t>(0, tokensHeld + spent - (reserves - goldHeld));
  std::int64_t takes = (taken + 2) / 3;
  return static_cast<std::int64_t>(player.purchasedCards().size()) + reserves + takes;
}

int toRound(std::int64_t round) {
  return static_cast<int>(std::clamp<std::int64_t>(round, 1, std::numeric_limits<int>::max()));
}

}  // namespace

int roundAtJoin(const GameState& state) {
  // Seats before the one to move have played this round; the others have not yet. A finished
  // game stops when every seat has played the last round.
  std::int64_t moving = state.status() == GameStatus::finished
                            ? std::numeric_limits<std::int64_t>::max()
                            : std::max(0, state.turnIndex());
  std::int64_t round = 1;
  std::int64_t seat = 0;
  for (const PlayerState& player : state.playerStates()) {
    std::int64_t turns = provenTurns(player);
    round = std::max(round, seat < moving ? turns : turns + 1);
    ++seat;
  }
  return toRound(round);
}

int nextRound(int round, const GameState& before, const GameState& after) {
  if (after.id() != before.id()) {
    return roundAtJoin(after);
  }
  if (noTurnEnded(before, after)) {
    return round;
  }
  bool lastSeatPlayed =
      after.turnIndex() <= before.turnIndex() && after.status() != GameStatus::finished;
  std::int64_t counted = static_cast<std::int64_t>(round) + (lastSeatPlayed ? 1 : 0);
  return toRound(std::max<std::int64_t>(counted, roundAtJoin(after)));
}

int roundOf(std::span<const GameState> seen) {
  if (seen.empty()) {
    return 1;
  }
  int round = roundAtJoin(seen.front());
  for (std::size_t i = 1; i < seen.size(); ++i) {
    round = nextRound(round, seen[i - 1], seen[i]);
  }
  return round;
}

}  // namespace glimmora
