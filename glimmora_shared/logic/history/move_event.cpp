// The protocol's JSON shapes of the move events.
#include "glimmora_shared/logic/history/move_event.h"

namespace glimmora {

// Turns move events into the protocol's JSON. The list form calls toJson on each event in order,
// and that takes the kind's name from the switch here, then adds the fields the kind uses. These
// strings go out as the "kind" value, so renaming one changes what readers of the protocol
// receive.
std::string_view moveEventKindName(MoveEventKind kind) {
  switch (kind) {
    case MoveEventKind::take:
      return "take";
    case MoveEventKind::buy:
      return "buy";
    case MoveEventKind::reserve:
      return "reserve";
    case MoveEventKind::pass:
      return "pass";
    case MoveEventKind::noble:
      return "noble";
    case MoveEventKind::finished:
      return "finished";
    case MoveEventKind::resumed:
      return "resumed";
  }
  return "resumed";
}

Json MoveEvent::toJson() const {
  Json json = Json::object();
  json["kind"] = std::string(moveEventKindName(kind));
  if (kind == MoveEventKind::finished && locked) {
    json["reason"] = std::string(kNoOneCanMove);
  }
  // Neither kind belongs to a seat, so both stop before playerId; a finished event carries at most
  // the reason.
  if (kind == MoveEventKind::finished || kind == MoveEventKind::resumed) {
    return json;
  }
  json["playerId"] = playerId;
  switch (kind) {
    case MoveEventKind::take:
      json["gems"] = gems.toJson();
      break;
    case MoveEventKind::buy:
      // A missing card is written as null, so the key is present either way.
      json["cardId"] = card ? Json(card->id()) : Json(nullptr);
      json["paid"] = gems.toJson();
      break;
    case MoveEventKind::reserve:
      json["cardId"] = card ? Json(card->id()) : Json(nullptr);
      json["fromTier"] = fromTier ? Json(*fromTier) : Json(nullptr);
      json["gold"] = gold;
      break;
    case MoveEventKind::noble:
      json["nobleId"] = noble ? Json(noble->id()) : Json(nullptr);
      break;
    // A pass needs nothing beyond its playerId.
    default:
      break;
  }
  return json;
}

Json toJson(const std::vector<MoveEvent>& events) {
  Json list = Json::array();
  for (const MoveEvent& event : events) {
    list.push_back(event.toJson());
  }
  return list;
}

}  // namespace glimmora
