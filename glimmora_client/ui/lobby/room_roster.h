// Who is in the room before the game starts, as the server's "room_update" tells it: a row per
// member, keyed by player id, so the lobby's list changes in place as players come and go.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "glimmora_shared/util/json.h"

namespace glimmora {

struct RoomMemberRow {
  enum Role { kUuid = Qt::UserRole, kName, kIsHost, kIsMe };

  QString uuid;
  QString name;
  bool isHost = false;
  bool isMe = false;

  QString key() const { return uuid; }
  static QHash<int, QByteArray> roleNames();
  QVariant value(int role) const;
  bool operator==(const RoomMemberRow&) const = default;
};

struct RoomRoster {
  QString roomId;
  QString hostId;
  std::vector<RoomMemberRow> members;
};

// Reads {"roomId", "hostId", "players": [{"uuid", "name", ...}]}; none when the room or the list
// is missing. Server data is outside input: a member without a text id, or with the id of one
// already listed, is left out, and a name that is not text shows the id.
std::optional<RoomRoster> readRoomRoster(const Json& data, const QString& me);

}  // namespace glimmora
