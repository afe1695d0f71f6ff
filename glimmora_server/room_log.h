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

  // The events that turned `before` into `after`; `passMark` names why a pass was not the
  // player's own ("timedOut": the turn ran out; "skipped": the seat's turns pass at once), and
  // the pass is marked so ("timedOut":true).
  void afterMove(const GameState& before, const GameState& after, const char* passMark = nullptr);
  // A game read back from the data file: what came before is not known.
  void resumed();
  // Something that happened to a seat apart from the moves: its player's connection went
  // ("left") or came back ("back"), they resigned ("resigned"), or the others claimed the seat
  // ("claimed", with `decision` "end" or "continue"): {"kind":"left","playerId":...}.
  void seatEvent(const char* kind, const std::string& playerId, const char* decision = nullptr);

  // {"type":"game_log","data":{"events":[...],"omitted":N}} as the player `playerId` may see
  // it: another player's reservation from a pile names no card ("cardId":"hidden").
  OutgoingMessage message(const std::string& playerId) const;

 private:
  struct Entry {
    MoveEvent event;
    const char* passMark = nullptr;
    // A seat event's kind, written in place of the move event's, and its decision.
    const char* seatKind = nullptr;
    const char* decision = nullptr;
  };
  void add(Entry entry);

  std::deque<Entry> entries_;
  std::size_t omitted_ = 0;
};

}  // namespace glimmora
