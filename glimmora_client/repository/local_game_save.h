// What the client keeps of an unfinished offline game so that it can be continued at the next
// start: the whole state, the hidden piles, the turn length and the time left on the turn under
// way, and the round the screen showed. Its JSON form is read as outside input: the file can be
// damaged, cut short by a crash of the disk, edited or written by another program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "glimmora_shared/logic/utils/stored_piles.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

struct LocalGameSave {
  GameState state;
  PileLists piles;
  // Seconds per turn; 0 when turns have no limit.
  int turnSeconds = 0;
  // Of the turn under way; 0 when turns have no limit.
  std::int64_t turnMillisLeft = 0;
  int round = 1;
  // The moves the player took back and the hints asked for, told with the result.
  int takeBacks = 0;
  int hintsUsed = 0;

  bool operator==(const LocalGameSave&) const = default;
};

// Turn lengths a local game offers, in seconds; 0 is "no limit".
bool isLocalTurnLength(int seconds);

std::string encodeLocalGameSave(const LocalGameSave& save);

// Reads a save back; a save without the take-back and hint counts has none. Throws std::exception
// naming the first problem for text that is not a well-formed, consistent save of a game under way:
// too large or too deeply nested, an object with too many members, another format or version, a
// finished game, piles that do not belong to the state, numbers out of range.
LocalGameSave decodeLocalGameSave(std::string_view text);

}  // namespace glimmora
