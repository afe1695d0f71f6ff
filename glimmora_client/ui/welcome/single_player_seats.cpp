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
  // Reached only by a value outside the enumerators above; with no default case, the compiler can
  // warn when a new one is not handled.
  throw std::invalid_argument("unknown bot difficulty");
}

std::vector<PlayerIdentity> localGameSeats(
    const std::vector<std::pair<std::string, std::string>>& people,
    const std::vector<BotDifficulty>& bots) {
  const std::size_t seatCount = people.size() + bots.size();
  // Checked before any seat is built, so a caller gets either a full list or the exception.
  if (people.empty() || seatCount < 2 || seatCount > 4) {
    throw std::invalid_argument(std::to_string(people.size()) + " people and " +
                                std::to_string(bots.size()) + " bots do not make a game");
  }
  std::vector<PlayerIdentity> seats;
  for (const auto& [uuid, name] : people) {
    // seats.size() is read before the new seat is added, so the first person gets avatar "1".
    seats.emplace_back(uuid, name, std::to_string(seats.size() + 1), false);
  }
  for (std::size_t i = 0; i < bots.size(); ++i) {
    // The bot's own number restarts while the avatar counts on: after two people, an easy and a
    // hard bot become "bot_0", "EASY BOT 1", avatar "3" and "bot_1", "HARD BOT 2", avatar "4".
    seats.emplace_back("bot_" + std::to_string(i),
                       botNameWord(bots[i]) + " BOT " + std::to_string(i + 1),
                       std::to_string(seats.size() + 1), true);
  }
  return seats;
}

}  // namespace glimmora
