// The hard bot: a two-ply minimax search with alpha-beta cut-offs over the legal moves, every
// leaf scored from the bot's own point of view. Root moves are shuffled so ties break at random.
#pragma once

#include <memory>

#include "glimmora_shared/ai/bots/bot_base.h"
#include "glimmora_shared/ai/evaluation/board_evaluator.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"

namespace glimmora {

class HardBot final : public BotBase {
 public:
  // Out of reach, so that simulated games never end.
  static constexpr int kSimulationTarget = 99;
  static constexpr int kDefaultDepth = 2;
  static constexpr const char* kPlaceholderId = "sim_dummy";

  HardBot(std::string playerId, std::shared_ptr<const BoardEvaluator> evaluator,
          int depth = kDefaultDepth, std::optional<std::uint64_t> seed = std::nullopt);

  int depth() const { return depth_; }

  Action computeNextMove(const GameState& state) override;

 private:
  double alphaBeta(const GameState& state, const Action& move, int remaining, bool moverIsBot,
                   double alpha, double beta) const;

  std::shared_ptr<const BoardEvaluator> evaluator_;
  int depth_;
  std::mt19937_64 random_;
  std::shared_ptr<const WinStrategy> simulationTarget_;
};

}  // namespace glimmora
