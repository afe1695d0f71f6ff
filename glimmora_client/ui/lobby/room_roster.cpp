// The roster reader: nothing in a "room_update" is trusted to be of the kind it should be.
#include "glimmora_client/ui/lobby/room_roster.h"

#include <algorithm>

namespace glimmora {

namespace {

// Absent keys and values that are not strings both come back as none; an empty string still counts
// as text, so callers that need more must check.
std::optional<QString> textAt(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    return std::nullopt;
  }
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

// Each role named here needs its case in value(), or it reads as an invalid QVariant.
QHash<int, QByteArray> RoomMemberRow::roleNames() {
  return {{kUuid, "uuid"}, {kName, "name"}, {kIsHost, "isHost"}, {kIsMe, "isMe"}};
}

QVariant RoomMemberRow::value(int role) const {
  switch (role) {
    case kUuid:
      return uuid;
    case kName:
      return name;
    case kIsHost:
      return isHost;
    case kIsMe:
      return isMe;
    default:
      return {};
  }
}

std::optional<RoomRoster> readRoomRoster(const Json& data, const QString& me) {
  if (!data.is_object()) {
    return std::nullopt;
  }
  std::optional<QString> roomId = textAt(data, "roomId");
  auto players = data.find("players");
  // An empty player list passes and gives a roster without members.
  if (!roomId || players == data.end() || !players->is_array()) {
    return std::nullopt;
  }
  // Without a text hostId the host is empty, which matches no row, since empty ids are skipped
  // below.
  RoomRoster roster{*roomId, textAt(data, "hostId").value_or(QString()), {}};
  for (const Json& player : *players) {
    if (!player.is_object()) {
      continue;
    }
    std::optional<QString> uuid = textAt(player, "uuid");
    // The first entry wins, keeping key() unique: ids a, b, a give rows a, b.
    if (!uuid || uuid->isEmpty() ||
        std::any_of(roster.members.begin(), roster.members.end(),
                    [&](const RoomMemberRow& row) { return row.uuid == *uuid; })) {
      continue;
    }
    roster.members.push_back(RoomMemberRow{*uuid, textAt(player, "name").value_or(*uuid),
                                           *uuid == roster.hostId, *uuid == me});
  }
  return roster;
}

}  // namespace glimmora
