// Smaller takes are kept only where nothing legal takes more of the same colours: holding more
// tokens never costs a choice the smaller take leaves open.
#include "glimmora_shared/ai/utils/full_move_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/validators/action_validator.h"

namespace glimmora {

namespace {

struct Take {
  std::uint8_t colours = 0;
  int tokens = 0;
};

// The colours and token count of a take; nothing taken for any other move.
Take takeOf(const Action& move) {
  Take take;
  const auto* taking = std::get_if<TakeGems>(&move);
  if (taking == nullptr) {
    return take;
  }
  for (auto [gem, count] : taking->gems) {
    take.colours |= static_cast<std::uint8_t>(1u << gemIndex(gem));
    take.tokens += count;
  }
  return take;
}

bool coveredBy(const Take& take, const std::vector<Take>& takes) {
  return std::any_of(takes.begin(), takes.end(), [&](const Take& larger) {
    return larger.tokens > take.tokens && (larger.colours & take.colours) == take.colours;
  });
}

Action singles(const std::string& playerId, std::initializer_list<Gem> gems) {
  GemCounts taken;
  for (Gem gem : gems) {
    taken.set(gem, 1);
  }
  return TakeGems{playerId, taken};
}

}  // namespace

std::vector<Action> fullMoveList(const GameState& state, const std::string& playerId) {
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, playerId);
  std::vector<Take> takes;
  for (const Action& move : moves) {
    if (Take take = takeOf(move); take.tokens > 0) {
      takes.push_back(take);
    }
  }
  auto offer = [&](Action candidate) {
    Take take = takeOf(candidate);
    if (!coveredBy(take, takes) && !ActionValidator::validate(state, candidate)) {
      takes.push_back(take);
      moves.push_back(std::move(candidate));
    }
  };
  for (std::size_t i = 0; i < kColourGems.size(); ++i) {
    for (std::size_t j = i + 1; j < kColourGems.size(); ++j) {
      offer(singles(playerId, {kColourGems[i], kColourGems[j]}));
    }
  }
  for (Gem gem : kColourGems) {
    offer(singles(playerId, {gem}));
  }
  return moves;
}

}  // namespace glimmora
