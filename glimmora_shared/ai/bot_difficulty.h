// The bot strengths, with their names for tools and text forms for diagnostics.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace glimmora {

enum class BotDifficulty { easy, standard, hard, expert };

inline constexpr std::array<BotDifficulty, 4> kAllBotDifficulties = {
    BotDifficulty::easy, BotDifficulty::standard, BotDifficulty::hard, BotDifficulty::expert};

// "easy", "standard", "hard", "expert"
std::string_view botDifficultyName(BotDifficulty difficulty);
// Throws std::invalid_argument naming the value and the accepted names.
BotDifficulty botDifficultyFromName(std::string_view name);

// "BotDifficulty.hard"
std::string toString(BotDifficulty difficulty);
std::ostream& operator<<(std::ostream& out, BotDifficulty difficulty);

}  // namespace glimmora
