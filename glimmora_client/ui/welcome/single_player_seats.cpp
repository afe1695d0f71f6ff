// Bot ids and avatars follow the seat order, so two games with the same choices get the same seats.
#include "glimmora_client/ui/welcome/single_player_seats.h"

#include <stdexcept>

namespace glimmora {

std::string botNameWord(BotDifficulty difficulty) {
  switch (difficulty) {
    case BotDifficulty::easy:
      return "EASY";
    case BotDifficulty::standard:
      return "STD";
    case BotDifficulty::hard:
      return "HARD";
    case BotDifficulty::expert:
      return "EXPERT";
  }
  throw std::invalid_argument("unknown bot difficulty");
}

std::vector<PlayerIdentity> singlePlayerSeats(const std::string& localUuid,
                                              const std::string& localName, int botCount,
                                              BotDifficulty difficulty) {
  if (botCount < kMinBots || botCount > kMaxBots) {
    throw std::invalid_argument("bot count " + std::to_string(botCount) + " is outside 1 to 3");
  }
  std::vector<PlayerIdentity> seats;
  seats.emplace_back(localUuid, localName, "1", false);
  const std::string word = botNameWord(difficulty);
  for (int i = 0; i < botCount; ++i) {
    seats.emplace_back("bot_" + std::to_string(i), word + " BOT " + std::to_string(i + 1),
                       std::to_string(i + 2), true);
  }
  return seats;
}

}  // namespace glimmora
