// Bots keep no state between moves, so a new one per move costs nothing and shares nothing
// across threads.
#include "glimmora_client/ui/game/bot_turn.h"

#include "glimmora_shared/ai/bot_factory.h"

namespace glimmora {

BotDifficulty difficultyFromName(std::string_view name) {
  if (name.find("EXPERT") != std::string_view::npos) {
    return BotDifficulty::expert;
  }
  if (name.find("HARD") != std::string_view::npos) {
    return BotDifficulty::hard;
  }
  if (name.find("EASY") != std::string_view::npos) {
    return BotDifficulty::easy;
  }
  return BotDifficulty::standard;
}

Action computeBotMove(BotDifficulty difficulty, const std::string& playerId, const GameState& state,
                      std::stop_token stop) {
  return BotFactory::createBot(difficulty, playerId, std::nullopt, {.stop = std::move(stop)})
      ->computeNextMove(state);
}

}  // namespace glimmora
