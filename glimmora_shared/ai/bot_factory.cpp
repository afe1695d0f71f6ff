// Bot construction by difficulty.
#include "glimmora_shared/ai/bot_factory.h"

#include "glimmora_shared/ai/bots/easy_bot.h"
#include "glimmora_shared/ai/bots/hard_bot.h"
#include "glimmora_shared/ai/bots/standard_bot.h"
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"

namespace glimmora {

// Picks the bot class for a strength and hands the new bot to the caller as its sole owner. The
// seed reaches the easy, hard and expert bots; the standard bot takes none.
std::unique_ptr<BotBase> BotFactory::createBot(BotDifficulty difficulty,
                                               const std::string& playerId,
                                               std::optional<std::uint64_t> seed,
                                               ExpertBudget budget) {
  switch (difficulty) {
    case BotDifficulty::easy:
      return std::make_unique<EasyBot>(playerId, seed);
    case BotDifficulty::standard:
      // Each call makes its own evaluator, so bots do not share one.
      return std::make_unique<StandardBot>(playerId, std::make_shared<StandardBoardEvaluator>());
    case BotDifficulty::hard:
      // The default depth is passed explicitly because the seed follows it in the argument list.
      return std::make_unique<HardBot>(playerId, std::make_shared<StandardBoardEvaluator>(),
                                       HardBot::kDefaultDepth, seed);
    case BotDifficulty::expert:
      return std::make_unique<ExpertBot>(playerId, std::move(budget), seed);
  }
  // A value outside the enumerators throws here, so callers never get a null bot.
  throw std::invalid_argument("unknown bot difficulty");
}

}  // namespace glimmora
