// What a load client reads of a state frame: the turn and the status for every seat, and for
// the seat on turn only the few members its play needs. A scan of the text, not a parse.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace glimmora::loadtest {

// Counts by gem in the order white, blue, green, red, black, gold.
using GemArray = std::array<int, 6>;

struct ScannedCard {
  // A view into the frame's text.
  std::string_view id;
  int points = 0;
  GemArray cost{};
};

struct ScannedState {
  std::size_t turnIndex = 0;
  bool finished = false;
  // Whether the player asked about is on turn; the rest is read only when they are.
  bool onTurn = false;
  GemArray bank{};
  std::vector<ScannedCard> board;
  GemArray gems{};
  GemArray bonuses{};
  std::vector<ScannedCard> reserved;
};

// Reads a "game_started" or "game_update" frame for the player with that id (which needs no
// escapes); nothing for a message of another type. Throws std::runtime_error for text that is
// not such a frame, or a state in which the player has no seat.
std::optional<ScannedState> scanStateFrame(std::string_view frame, std::string_view playerId);

}  // namespace glimmora::loadtest
