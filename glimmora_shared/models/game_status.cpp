// Names of the game status values.
#include "glimmora_shared/models/game_status.h"

#include <array>
#include <stdexcept>

namespace glimmora {

namespace {
// Turns game status values into names and back through one table indexed by the enumerator's
// number, so the names must stand in the same order as the enum. Name lookup is exact, letter case
// included.
constexpr std::array<std::string_view, 3> kNames = {"lobby", "playing", "finished"};
}

std::string_view gameStatusName(GameStatus status) {
  return kNames[static_cast<std::size_t>(status)];
}

GameStatus gameStatusFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      return static_cast<GameStatus>(i);
    }
  }
  // The accepted names are spelled out in this text, so a change to kNames has to be repeated
  // here.
  throw std::invalid_argument("\"" + std::string(name) +
                              "\" is not a game status; accepted: lobby, playing, finished");
}

std::string toString(GameStatus status) {
  return "GameStatus." + std::string(gameStatusName(status));
}

std::ostream& operator<<(std::ostream& out, GameStatus status) {
  return out << toString(status);
}

}  // namespace glimmora
