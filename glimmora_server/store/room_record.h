// What the server keeps of one room's game, and its JSON form in the data file: the seats with
// their players, the hashes of their resume tokens and who resigned or is skipped, the turn
// length and away limit, the state, the hidden piles and the time left on the turn. Reading a
// record treats it as outside input: a file can be edited, damaged or written by another
// program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_server/game_standings.h"
#include "glimmora_server/server_options.h"
#include "glimmora_server/state_text/state_text.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

enum class RoomStatus { playing, finished, abandoned };

std::string_view roomStatusName(RoomStatus status);

struct SeatRecord {
  PlayerIdentity player;
  // The SHA-256 of the player's latest resume token, as lower-case hex; never the token.
  std::string tokenHash;
  // Whether the seat resigned, went out away or is skipped while its player is away.
  SeatStanding standing = {};

  bool operator==(const SeatRecord&) const = default;
};

struct RoomRecord {
  std::string roomId;
  RoomStatus status = RoomStatus::playing;
  int turnSeconds = 0;
  // How long a seat's player must be away before the others may claim the seat.
  int awayLimitSeconds = 120;
  // Of the turn under way; downtime does not count against it.
  std::int64_t turnMillisLeft = 0;
  // In turn order; seat 0 is the host.
  std::vector<SeatRecord> seats;
  GameState state;
  // Tiers 1 to 3, bottom first: the last card is the top of the pile.
  std::array<std::vector<GlimmoraCard>, 3> piles;
  // When given, the text of `state` exactly as the players were sent it, which the record then
  // keeps instead of writing the state again. Not part of what the record holds: left out of
  // the comparison, and never read back.
  SharedStateText stateText;

  bool operator==(const RoomRecord& other) const;
};

// The record as JSON text; never throws for text a player chose.
std::string encodeRoomRecord(const RoomRecord& record);

// Reads a record back. Throws std::exception naming the first problem for text that is not a
// well-formed, consistent record within the server's limits: seats and state that disagree,
// piles whose sizes are not the state's counts or that hold a card not of their tier of the
// standard deck (piles are kept as card ids), a card in two places, values out of range.
RoomRecord decodeRoomRecord(std::string_view text, const ServerLimits& limits);

}  // namespace glimmora
