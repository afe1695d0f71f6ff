// The easy bot: a uniformly random legal move.
#pragma once

#include "glimmora_shared/ai/bots/bot_base.h"

namespace glimmora {

class EasyBot final : public BotBase {
 public:
  explicit EasyBot(std::string playerId, std::optional<std::uint64_t> seed = std::nullopt)
      : BotBase(std::move(playerId)), random_(makeBotRandom(seed)) {}

  Action computeNextMove(const GameState& state) override;

 private:
  std::mt19937_64 random_;
};

}  // namespace glimmora
