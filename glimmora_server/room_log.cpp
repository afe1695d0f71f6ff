// Events kept as records and written out only when a player returns, which is rare: a move
// costs its description, not its text.
#include "glimmora_server/room_log.h"

#include "glimmora_shared/logic/history/move_description.h"

namespace glimmora {

// A move can yield several events; of these only a pass takes the mark. The mark is kept as a bare
// pointer, so it must outlive the log, as a string literal does.
void RoomLog::afterMove(const GameState& before, const GameState& after, const char* passMark) {
  for (MoveEvent& event : describeMove(before, after)) {
    const char* mark = event.kind == MoveEventKind::pass ? passMark : nullptr;
    add(Entry{std::move(event), mark});
  }
}

void RoomLog::resumed() {
  add(Entry{MoveEvent{.kind = MoveEventKind::resumed}});
}

// The pass kind is a placeholder: message() sees seatKind set and writes that with the player id.
// `kind` and `decision` are kept as pointers too.
void RoomLog::seatEvent(const char* kind, const std::string& playerId, const char* decision) {
  add(Entry{MoveEvent{.kind = MoveEventKind::pass, .playerId = playerId}, nullptr, kind, decision});
}

void RoomLog::add(Entry entry) {
  // Drops before adding, so the log never exceeds kMaxEvents: the 601st event pushes out the first
  // and sets omitted_ to 1.
  if (entries_.size() == kMaxEvents) {
    entries_.pop_front();
    ++omitted_;
  }
  entries_.push_back(std::move(entry));
}

OutgoingMessage RoomLog::message(const std::string& playerId) const {
  Json events = Json::array();
  for (const Entry& entry : entries_) {
    if (entry.seatKind != nullptr) {
      Json event{{"kind", entry.seatKind}, {"playerId", entry.event.playerId}};
      if (entry.decision != nullptr) {
        event["decision"] = entry.decision;
      }
      events.push_back(std::move(event));
      continue;
    }
    Json event = entry.event.toJson();
    // Hides the card in this answer's JSON alone; the stored entry keeps it for the reserving
    // player's own log.
    if (entry.event.kind == MoveEventKind::reserve && entry.event.fromTier &&
        entry.event.playerId != playerId) {
      event["cardId"] = std::string(kHiddenCardId);
    }
    if (entry.passMark != nullptr) {
      event[entry.passMark] = true;
    }
    events.push_back(std::move(event));
  }
  Json data = Json::object();
  data["events"] = std::move(events);
  data["omitted"] = omitted_;
  return makeMessage("game_log", std::move(data));
}

}  // namespace glimmora
