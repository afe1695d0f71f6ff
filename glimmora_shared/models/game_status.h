// Life-cycle flag of a game.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace glimmora {

enum class GameStatus : std::uint8_t { lobby, playing, finished };

std::string_view gameStatusName(GameStatus status);
// Throws std::invalid_argument naming the value and the three accepted names.
GameStatus gameStatusFromName(std::string_view name);
// "GameStatus.playing"
std::string toString(GameStatus status);
std::ostream& operator<<(std::ostream& out, GameStatus status);

}  // namespace glimmora
