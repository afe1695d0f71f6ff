// Makes a new bot of the requested strength for one player.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/ai/bots/bot_base.h"
#include "glimmora_shared/ai/bots/expert_bot.h"

namespace glimmora {

class BotFactory {
 public:
  // A new bot on every call. `seed` makes the random choices reproducible; without it every bot
  // draws from a fresh system-seeded source. `budget` bounds the expert's thinking; the other
  // strengths do a fixed amount of work.
  static std::unique_ptr<BotBase> createBot(BotDifficulty difficulty, const std::string& playerId,
                                            std::optional<std::uint64_t> seed = std::nullopt,
                                            ExpertBudget budget = {});
};

}  // namespace glimmora
