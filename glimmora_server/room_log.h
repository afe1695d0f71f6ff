// The game's log as a room keeps it: what happened at the table, in order, as the core's
// describe events (derived from each state and the one before), so that a player who takes
// their seat again can be told the game so far, and who left and came back meanwhile. Bounded: past
// kMaxEvents the oldest go, and are counted.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "glimmora_server/protocol.h"
#include "glimmora_shared/logic/history/move_event.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class RoomLog {
 public:
  // A game runs to about 150 events; each is a few hundred bytes at most (a player id is at
  // most 64 bytes), so a room's log stays under about 200 KB.
  static constexpr std::size_t kMaxEvents = 600;

  // The events that turned `before` into `after`; `timedOut` when the turn ran out (its pass is
  // marked so).
  void afterMove(const GameState& before, const GameState& after, bool timedOut = false);
  // A game read back from the data file: what came before is not known.
  void resumed();
  // A player's connection went ("left") or came back ("back"): {"kind":"left","playerId":...}.
  void presence(const char* kind, const std::string& playerId);

  // {"type":"game_log","data":{"events":[...],"omitted":N}} as the player `playerId` may see
  // it: another player's reservation from a pile names no card ("cardId":"hidden").
  OutgoingMessage message(const std::string& playerId) const;

 private:
  struct Entry {
    MoveEvent event;
    bool timedOut = false;
    // A presence event's kind, written in place of the move event's.
    const char* presence = nullptr;
  };
  void add(Entry entry);

  std::deque<Entry> entries_;
  std::size_t omitted_ = 0;
};

}  // namespace glimmora
