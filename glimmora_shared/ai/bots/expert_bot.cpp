// The expert bot's decision: the legal moves, then the search when there is a choice to make.
#include "glimmora_shared/ai/bots/expert_bot.h"

#include "glimmora_shared/ai/bots/expert_search.h"
#include "glimmora_shared/ai/utils/move_generator.h"

namespace glimmora {

ExpertBot::ExpertBot(std::string playerId, ExpertBudget budget, std::optional<std::uint64_t> seed)
    : BotBase(std::move(playerId)), budget_(std::move(budget)), random_(makeBotRandom(seed)) {}

Action ExpertBot::computeNextMove(const GameState& state) {
  lastSearch_ = {};
  std::vector<Action> moves = MoveGenerator::generateAllMoves(state, playerId());
  if (moves.empty()) {
    return passAction();
  }
  if (moves.size() == 1) {
    return moves.front();
  }
  auto seat = state.playerIndex(playerId());
  ExpertSearch search(state, *seat, budget_, random_);
  Action best = search.bestMove(moves);
  lastSearch_ = search.report();
  return best;
}

}  // namespace glimmora
