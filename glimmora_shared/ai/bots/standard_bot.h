// The standard bot: tries every legal move once and plays the one whose resulting position the
// evaluator likes best; equal scores keep the earlier move.
#pragma once

#include <memory>

#include "glimmora_shared/ai/bots/bot_base.h"
#include "glimmora_shared/ai/evaluation/board_evaluator.h"

namespace glimmora {

class StandardBot final : public BotBase {
 public:
  static constexpr int kSimulationTarget = 15;
  static constexpr const char* kPlaceholderId = "dummy";

  StandardBot(std::string playerId, std::shared_ptr<const BoardEvaluator> evaluator,
              BotLog log = writeBotLogToStderr)
      : BotBase(std::move(playerId)), evaluator_(std::move(evaluator)), log_(std::move(log)) {}

  Action computeNextMove(const GameState& state) override;

 private:
  std::shared_ptr<const BoardEvaluator> evaluator_;
  BotLog log_;
};

}  // namespace glimmora
