// Names of the bot strengths.
#include "glimmora_shared/ai/bot_difficulty.h"

#include <stdexcept>

namespace glimmora {

// The switch here supplies the spellings for the other functions: parsing compares its input with
// them, and toString and the stream operator build on them. The list of accepted names in the
// parser's error text is separate and must be kept in step.
std::string_view botDifficultyName(BotDifficulty difficulty) {
  switch (difficulty) {
    case BotDifficulty::easy:
      return "easy";
    case BotDifficulty::standard:
      return "standard";
    case BotDifficulty::hard:
      return "hard";
    case BotDifficulty::expert:
      return "expert";
  }
  // Reached only by a value cast from outside the enumerators.
  return "unknown";
}

BotDifficulty botDifficultyFromName(std::string_view name) {
  // The match is exact: "Hard" throws, and so does "unknown", which no listed strength returns.
  for (BotDifficulty difficulty : kAllBotDifficulties) {
    if (botDifficultyName(difficulty) == name) {
      return difficulty;
    }
  }
  throw std::invalid_argument("\"" + std::string(name) +
                              "\" is not a bot difficulty; accepted: easy, standard, hard, expert");
}

std::string toString(BotDifficulty difficulty) {
  return "BotDifficulty." + std::string(botDifficultyName(difficulty));
}

std::ostream& operator<<(std::ostream& out, BotDifficulty difficulty) {
  return out << toString(difficulty);
}

}  // namespace glimmora
