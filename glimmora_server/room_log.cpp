// Events kept as records and written out only when a player returns, which is rare: a move
// costs its description, not its text.
#include "glimmora_server/room_log.h"

#include "glimmora_shared/logic/history/move_description.h"

namespace glimmora {

void RoomLog::afterMove(const GameState& before, const GameState& after, bool timedOut) {
  for (MoveEvent& event : describeMove(before, after)) {
    bool ranOut = timedOut && event.kind == MoveEventKind::pass;
    add(Entry{std::move(event), ranOut});
  }
}

void RoomLog::resumed() {
  add(Entry{MoveEvent{.kind = MoveEventKind::resumed}, false});
}

void RoomLog::presence(const char* kind, const std::string& playerId) {
  add(Entry{MoveEvent{.kind = MoveEventKind::pass, .playerId = playerId}, false, kind});
}

void RoomLog::add(Entry entry) {
  if (entries_.size() == kMaxEvents) {
    entries_.pop_front();
    ++omitted_;
  }
  entries_.push_back(std::move(entry));
}

OutgoingMessage RoomLog::message(const std::string& playerId) const {
  Json events = Json::array();
  for (const Entry& entry : entries_) {
    if (entry.presence != nullptr) {
      events.push_back(Json{{"kind", entry.presence}, {"playerId", entry.event.playerId}});
      continue;
    }
    Json event = entry.event.toJson();
    if (entry.event.kind == MoveEventKind::reserve && entry.event.fromTier &&
        entry.event.playerId != playerId) {
      event["cardId"] = std::string(kHiddenCardId);
    }
    if (entry.timedOut) {
      event["timedOut"] = true;
    }
    events.push_back(std::move(event));
  }
  Json data = Json::object();
  data["events"] = std::move(events);
  data["omitted"] = omitted_;
  return makeMessage("game_log", std::move(data));
}

}  // namespace glimmora
