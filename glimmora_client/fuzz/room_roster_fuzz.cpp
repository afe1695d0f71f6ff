// Arbitrary bytes as the data of a server's "room_update", read the way the client reads a frame
// (as text, so invalid UTF-8 becomes replacement characters): the roster reader never throws, and
// a roster it reads lists each member once, by a non-empty id, the host marked by that id alone.
// The same value read as a whole message: the event reader never throws and always hands on an
// object as the data.
#include <QSet>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "glimmora_client/net/server_event.h"
#include "glimmora_client/ui/lobby/room_roster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Json value = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    return 0;
  }
  if (std::optional<ServerEvent> event = readServerEvent(value)) {
    if (!event->data.is_object()) {
      __builtin_trap();
    }
    memberText(event->data, "message");
  }
  // The player's own id: the first member's, when there is one, so "isMe" is exercised.
  QString me;
  if (value.is_object() && value.contains("players") && value["players"].is_array() &&
      !value["players"].empty() && value["players"][0].is_object() &&
      value["players"][0].contains("uuid") && value["players"][0]["uuid"].is_string()) {
    me = QString::fromStdString(value["players"][0]["uuid"].get<std::string>());
  }
  std::optional<RoomRoster> roster = readRoomRoster(value, me);
  if (!roster) {
    return 0;
  }
  QSet<QString> seen;
  for (const RoomMemberRow& row : roster->members) {
    if (row.uuid.isEmpty() || seen.contains(row.uuid) ||
        row.isHost != (row.uuid == roster->hostId) || row.isMe != (row.uuid == me)) {
      __builtin_trap();
    }
    seen.insert(row.uuid);
  }
  return 0;
}
